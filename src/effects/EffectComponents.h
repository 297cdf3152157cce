#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the effect components for templates, under their class names.
// docs/template-format.md lists the properties each reads.
void RegisterEffectComponents(engine::ComponentRegistry& registry);

} // namespace game
