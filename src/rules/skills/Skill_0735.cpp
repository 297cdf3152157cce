/*
 * Runs the inherited effect to its end, then stores the struck units unmoved.
 */
#include "rules/skills/Skill_0735.h"

#include "rules/skills/CarryStep.h"

namespace game {

Task Skill_0735::V_ProcessEffect()
{
    Task effect = SkillAction::V_ProcessEffect();
    co_yield std::move(effect);
    CarryStep::Store(*actor(), indexInChar, hurtList_);
}

} // namespace game
