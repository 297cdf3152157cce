/*
 * Sets down the units stored for this skill's index: after the inherited effect each is dashed to
 * targetPos_, scaled back to full size and added to the affected units.
 */
#include "rules/skills/Skill_0733.h"

#include "rules/board/CharObject.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/CarryStep.h"
#include "design/SkillDataPacket.h"

namespace game {

std::vector<MapNode> Skill_0733::V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const
{
    // The plain range is always asked with false; the caller's simulation flag goes to
    // ReleaseRange alone.
    return CarryStep::ReleaseRange(*this, SkillAction::V_CalcSkillUseRange(chessPos, false), chessPos, isSimulate,
                                   DropsOnwardCells());
}

Task Skill_0733::V_ProcessEffect()
{
    Task effect = SkillAction::V_ProcessEffect();
    co_yield std::move(effect);
    const std::optional<std::vector<CharObject*>> held = CarryStep::Held(*actor(), indexInChar);
    // No stored list ends the step without the landing wait, whereas an empty list skips the loop
    // and still waits.
    if (!held) {
        co_return;
    }
    for (auto unit = held->rbegin(); unit != held->rend(); ++unit) {
        CarryStep::StartMove(*this, **unit, MoveType::Dash, skillData_->HitTime, targetPos_, ANIM_DEF::KNOCKBACK,
                             false);
        CarryStep::ScaleModel(**unit, 1.0f, skillData_->HitTime * 1.5f);
        CarryStep::AddAffected(*this, **unit, affectObj_);
    }
    // Battle frames, like every wait that decides when the next action runs.
    WaitForBattleTime landing(skillData_->HitTime);
    co_yield std::move(landing);
}

} // namespace game
