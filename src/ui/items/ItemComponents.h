#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the item library: the weapon card, the small
// weapon icon, the rune item and the price block.
void RegisterItemComponents(engine::ComponentRegistry& registry);

} // namespace game
