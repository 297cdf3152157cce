#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the components that the battle's own screen templates name (the
// battle screen "PanelBattleHud") and those of the board. The client calls it
// before it loads its first scene; calling it again changes nothing.
void RegisterBattleComponents(engine::ComponentRegistry& registry);

} // namespace game
