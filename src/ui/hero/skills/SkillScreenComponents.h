#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the skill list and hero status screens.
void RegisterSkillScreenComponents(engine::ComponentRegistry& registry);

} // namespace game
