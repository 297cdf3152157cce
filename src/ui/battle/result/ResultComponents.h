#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the battle result: the panel, its player
// rows and the hero card they show.
void RegisterBattleResultComponents(engine::ComponentRegistry& registry);

} // namespace game
