#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the guild screens and their rows.
void RegisterGuildComponents(engine::ComponentRegistry& registry);

} // namespace game
