#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the battle screens: the HUD "PanelBattle" and
// its parts. The client registers them with the others at start-up.
void RegisterBattleHudComponents(engine::ComponentRegistry& registry);

} // namespace game
