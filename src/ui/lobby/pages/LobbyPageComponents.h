#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the template components of the lobby's own pages (the settings
// screen).
void RegisterLobbyPageComponents(engine::ComponentRegistry& registry);

} // namespace game
