#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the weapon and rune inventories.
void RegisterCardScreenComponents(engine::ComponentRegistry& registry);

} // namespace game
