#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the lobby screens' template components (the carousel, the frame
// and the home page).
void RegisterLobbyScreenComponents(engine::ComponentRegistry& registry);

} // namespace game
