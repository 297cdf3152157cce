#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the widget components that screen templates place (switches,
// tabs, texture animations, effect and sound triggers, ...); the
// properties each reads are in docs/ui-templates.md.
void RegisterWidgetComponents(engine::ComponentRegistry& registry);

} // namespace game
