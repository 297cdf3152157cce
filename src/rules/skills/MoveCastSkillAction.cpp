/*
 * Slides the unit one cell at a time and uses the hook after each step to cast a skill from the
 * slot chosen by SetCastSkill. The cast is queued on the unit itself, and the run resumes behind
 * it.
 */
#include "rules/skills/MoveCastSkillAction.h"

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveTweens.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "engine/tween/Ease.h"

namespace game {

MoveCastSkillAction::MoveCastSkillAction(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::CastSkill;
    moveTime = 0.3f;
}

void MoveCastSkillAction::SetCastSkill(int skillID)
{
    UnitSkills* skills = UnitSkills::Of(Unit());
    // A null slot is allowed: AfterOneStep then casts nothing and the run is a plain move.
    castSkillSlot_ = skills ? skills->GetSkillState(skillID) : nullptr;
}

Task MoveCastSkillAction::MoveAnim()
{
    CharObject& unit = Unit();
    MoveTweens::CompleteAll(unit);
    MoveTweens::MoveTo(unit, Map::MapToWorldPoint(path_[static_cast<std::size_t>(index)], unit.volume), moveTime,
                       engine::Ease::Linear);
    WaitForBattleTime wait(moveTime);
    co_yield std::move(wait);
}

Task MoveCastSkillAction::AfterOneStep()
{
    // Asked again after every step, so the run goes on without casting once the skill cannot be
    // used.
    if (!castSkillSlot_ || !castSkillSlot_->CanUseSkill()) {
        co_return;
    }
    castSkillSlot_->DeductSkillCost();
    std::shared_ptr<SkillAction> cast = castSkillSlot_->GetAction(AttackType::Skill);
    if (!cast) {
        co_return;
    }
    cast->SetActor(&Unit());
    // The aim follows the run: at cell (2, 3) with an offset of (1, 0) the cast goes to (3, 3).
    cast->SetPos(path_[static_cast<std::size_t>(index)] + lockDir_);
    cast->SetShiftTarget(&Unit());
    cast->SetTriggerTarget(nullptr);
    cast->recordID = recordID;
    Unit().AddExclusiveAction(cast);
    // One tick, so the wait the cast put in front of this node takes hold
    // before the next step.
    co_yield nullptr;
}

} // namespace game
