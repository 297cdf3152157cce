/*
 * The caster animates, leaps, and strikes the hurt list once the leap is over, with a 0.2 s pause
 * to close. The start effect plays before the leap and the hit effect after it.
 */
#include "battle/skills/Skill_0211.h"

#include "battle/board/WaitForBattleTime.h"
#include "battle/skills/SkillFx.h"
#include "battle/skills/SkillPrepareData.h"
#include "battle/skills/MoveAction.h"
#include "battle/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_0211::Action()
{
    SkillSteps::Animate(*this);
    std::shared_ptr<MoveAction> jump = SkillSteps::MakeJump(*this);
    const int effect = skillData_->SkillEffect;
    // Prepared once before the leap starts and reused for both parts of the effect; a row without
    // an effect skips the work.
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared);
    // jump stays alive in this coroutine's frame while its routine runs, so it must not be
    // narrowed to a shorter scope.
    RoutinePtr leap = jump->Start();
    co_yield std::move(leap);
    SkillFx::Play(effect, SkillFx::Hit, prepared);
    SkillSteps::Strike(*this, hurtList_, hurtDmg_, true);
    WaitForBattleTime pause(0.2f);
    co_yield std::move(pause);
}

} // namespace game
