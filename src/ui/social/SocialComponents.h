#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The template components of the social screens and their rows.
void RegisterSocialComponents(engine::ComponentRegistry& registry);

} // namespace game
