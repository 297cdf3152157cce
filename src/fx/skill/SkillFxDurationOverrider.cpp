#include "fx/skill/SkillFxDurationOverrider.h"

#include <nlohmann/json.hpp>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateValues.h"

namespace game {

void RegisterSkillFxComponents(engine::ComponentRegistry& registry)
{
    registry.Register<SkillFxDurationOverrider>(
        "SkillFxDurationOverrider",
        [](SkillFxDurationOverrider& overrider, const nlohmann::json& p, engine::TemplateContext& x) {
            if (auto v = engine::TemplateValues::Float(p, "duration", x)) overrider.duration = *v;
        });
}

} // namespace game
