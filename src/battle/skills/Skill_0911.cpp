#include "battle/skills/Skill_0911.h"

#include "battle/board/WaitForBattleTime.h"
#include "battle/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_0911::Action()
{
    if (skillData_->Action != 0) {
        SkillSteps::Animate(*this);
        WaitForBattleTime animation(skillData_->HitTime);
        co_yield std::move(animation);
    }
    WaitForBattleTime beforeHit(0.1f);
    co_yield std::move(beforeHit);
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
    WaitForBattleTime afterHit(0.1f);
    co_yield std::move(afterHit);
}

} // namespace game
