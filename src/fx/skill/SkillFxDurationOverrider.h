#pragma once

#include "engine/core/Component.h"

namespace engine {
class ComponentRegistry;
}

namespace game {

// Carried by an effect template to fix its own lifetime: when a placed
// instance has one, its duration replaces the track's for the give-back.
// 0 or less keeps the instance until its playback is stopped.
class SkillFxDurationOverrider final : public engine::Component {
public:
    float duration = 1.0f;
};

// Registers the components that effect templates may name
// ("SkillFxDurationOverrider": {"duration": 2}); again changes nothing.
void RegisterSkillFxComponents(engine::ComponentRegistry& registry);

} // namespace game
