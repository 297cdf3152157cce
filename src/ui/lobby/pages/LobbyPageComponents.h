#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the template components of the lobby's own pages: the settings
// screen, the hero collection, the head-icon list and the frame's minor
// pages (web view, game-hall VIP, journey, demonstration, advertisement board).
void RegisterLobbyPageComponents(engine::ComponentRegistry& registry);

} // namespace game
