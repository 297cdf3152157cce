/*
 * Plays the start effect alongside the leap, then the hit effect and the blows after it. Both
 * effect parts share one prepared record.
 */
#include "rules/skills/Skill_0211.h"

#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_0211::Action()
{
    SkillSteps::Animate(*this);
    std::shared_ptr<MoveAction> jump = SkillSteps::MakeJump(*this);
    const int effect = skillData_->SkillEffect;
    // Without an effect id no record is prepared, and both Play calls below do nothing.
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared);
    RoutinePtr leap = jump->Start();
    co_yield std::move(leap);
    SkillFx::Play(effect, SkillFx::Hit, prepared);
    // Strikes the hit list from its last unit to its first.
    SkillSteps::Strike(*this, hurtList_, hurtDmg_, true);
    WaitForBattleTime pause(0.2f);
    co_yield std::move(pause);
}

} // namespace game
