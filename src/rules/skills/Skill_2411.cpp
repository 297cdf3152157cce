/*
 * Starts a model tween lasting HitTime and goes straight on to the base effect, without calling
 * SetPos.
 */
#include "rules/skills/Skill_2411.h"

#include "rules/board/CharObject.h"
#include "rules/skills/PatternSkillSupport.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_2411::V_ProcessEffect()
{
    PatternSkillSupport::TweenModelTo(*actor(), targetPos_, skillData_->HitTime, glm::vec3(0.0f, 1.0f, -0.5f));
    Task effect = SkillAction::V_ProcessEffect();
    co_yield std::move(effect);
}

} // namespace game
