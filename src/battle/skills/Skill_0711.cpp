/*
 * The caster leaps, strikes the hurt list once the leap is over, and then runs the damage logic to
 * its end. The leap is the only wait before the strike.
 */
#include "battle/skills/Skill_0711.h"

#include "battle/skills/MoveAction.h"
#include "battle/skills/SkillSteps.h"

namespace game {

Task Skill_0711::Action()
{
    SkillSteps::Animate(*this);
    std::shared_ptr<MoveAction> jump = SkillSteps::MakeJump(*this);
    RoutinePtr leap = jump->Start();
    co_yield std::move(leap);
    SkillSteps::Strike(*this, hurtList_, hurtDmg_, false);
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
}

} // namespace game
