#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the item library: the weapon card, the small
// weapon icon, the rune item, the skill item, the hero cards, the 2D unit
// model, the price block and the skill information popup.
void RegisterItemComponents(engine::ComponentRegistry& registry);

} // namespace game
