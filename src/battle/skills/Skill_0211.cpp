#include "battle/skills/Skill_0211.h"

#include "battle/board/WaitForBattleTime.h"
#include "battle/skills/MoveAction.h"
#include "battle/skills/SkillSteps.h"

namespace game {

Task Skill_0211::Action()
{
    SkillSteps::Animate(*this);
    std::shared_ptr<MoveAction> jump = SkillSteps::MakeJump(*this);
    RoutinePtr leap = jump->Start();
    co_yield std::move(leap);
    SkillSteps::Strike(*this, hurtList_, hurtDmg_, true);
    WaitForBattleTime pause(0.2f);
    co_yield std::move(pause);
}

} // namespace game
