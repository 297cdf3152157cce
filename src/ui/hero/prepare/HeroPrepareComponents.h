#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the preparation screen.
void RegisterHeroPrepareComponents(engine::ComponentRegistry& registry);

} // namespace game
