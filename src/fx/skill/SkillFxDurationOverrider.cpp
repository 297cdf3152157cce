/*
 * Registers the components that skill effect templates may name, on top of the general effect
 * ones, and reads the overrider's lifetime from its JSON parameters.
 */
#include "fx/skill/SkillFxDurationOverrider.h"

#include <nlohmann/json.hpp>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateValues.h"
#include "effects/EffectComponents.h"

namespace game {

void RegisterSkillFxComponents(engine::ComponentRegistry& registry)
{
    // Skill effect templates carry the effect components too (the beam's FxLine).
    RegisterEffectComponents(registry);
    registry.Register<SkillFxDurationOverrider>(
        "SkillFxDurationOverrider",
        [](SkillFxDurationOverrider& overrider, const nlohmann::json& p, engine::TemplateContext& x) {
            // Without a readable value the component keeps its default of 1.
            if (auto v = engine::TemplateValues::Float(p, "duration", x)) overrider.duration = *v;
        });
}

} // namespace game
