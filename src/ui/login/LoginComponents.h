#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the components of the login screens' templates: PanelLogin and
// the newbie tutorial list.
void RegisterLoginComponents(engine::ComponentRegistry& registry);

} // namespace game
