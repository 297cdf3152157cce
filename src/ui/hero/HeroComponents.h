#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the hero and equipment screens, with the item
// library's that they are built of.
void RegisterHeroComponents(engine::ComponentRegistry& registry);

} // namespace game
