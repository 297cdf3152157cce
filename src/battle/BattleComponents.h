#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the components that the board's templates name (the battle
// screens register theirs themselves). The client calls it
// before it loads its first scene; calling it again changes nothing.
void RegisterBattleComponents(engine::ComponentRegistry& registry);

} // namespace game
