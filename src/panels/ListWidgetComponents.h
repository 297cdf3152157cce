#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template names of the list, layout and animation widgets.
void RegisterListWidgetComponents(engine::ComponentRegistry& registry);

} // namespace game
