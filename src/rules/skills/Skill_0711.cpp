/*
 * Plays the start effect and animation, waits for the jump to end, and only then shows the hit,
 * strikes and runs the damage logic.
 */
#include "rules/skills/Skill_0711.h"

#include "rules/skills/MoveAction.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillPrepareData.h"
#include "rules/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_0711::Action()
{
    const int effect = skillData_->SkillEffect;
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared);
    SkillSteps::Animate(*this);
    std::shared_ptr<MoveAction> jump = SkillSteps::MakeJump(*this);
    RoutinePtr leap = jump->Start();
    // Yielding the leap holds back everything below, so no unit is struck before the caster lands.
    co_yield std::move(leap);
    SkillFx::Play(effect, SkillFx::Hit, prepared);
    SkillSteps::Strike(*this, hurtList_, hurtDmg_, false);
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
}

} // namespace game
