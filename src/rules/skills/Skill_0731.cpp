/*
 * Once the inherited effect has ended, starts pulling in and shrinking the struck units, last one
 * first, and stores them for a later step.
 */
#include "rules/skills/Skill_0731.h"

#include "rules/board/CharObject.h"
#include "rules/skills/CarryStep.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_0731::V_ProcessEffect()
{
    Task effect = SkillAction::V_ProcessEffect();
    co_yield std::move(effect);
    for (auto unit = hurtList_.rbegin(); unit != hurtList_.rend(); ++unit) {
        CarryStep::StartMove(*this, **unit, MoveType::Dash, skillData_->HitTime, actor()->chessPosition, 0, true);
        // With a HitTime of 0.4 the shrinking is given 0.6.
        CarryStep::ScaleModel(**unit, 0.0f, skillData_->HitTime * 1.5f);
    }
    CarryStep::Store(*actor(), indexInChar, hurtList_);
}

} // namespace game
