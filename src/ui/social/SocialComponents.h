#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the social screens and their rows; the screens
// below them (the message box's friend pages) get their friend rows from
// then on.
void RegisterSocialComponents(engine::ComponentRegistry& registry);

} // namespace game
