#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the template components of the lobby's mode pages and their
// rows (the adventure page and its stage nodes).
void RegisterLobbyModeComponents(engine::ComponentRegistry& registry);

} // namespace game
