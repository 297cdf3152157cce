/*
 * Places the caster on the target cell before the base effect runs, so that effect already finds
 * it there.
 */
#include "battle/skills/Skill_2412.h"

#include "battle/board/CharObject.h"
#include "battle/skills/PatternSkillSupport.h"

namespace game {

Task Skill_2412::V_ProcessEffect()
{
    CharObject& caster = *actor();
    // The model and the board cell are separate, so both have to be moved.
    PatternSkillSupport::ShowModelAt(caster, targetPos_);
    caster.SetPos(targetPos_);
    Task effect = SkillAction::V_ProcessEffect();
    co_yield std::move(effect);
}

} // namespace game
