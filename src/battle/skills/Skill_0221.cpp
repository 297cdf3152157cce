#include "battle/skills/Skill_0221.h"

#include <cmath>

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"
#include "battle/skills/SkillSteps.h"
#include "design/SkillDataPacket.h"

namespace game {

void Skill_0221::V_OnSkillStart()
{
    SkillAction::V_OnSkillStart();
    hurtDmg_.physicPenPer += 0.2f;
}

Task Skill_0221::Action()
{
    // The effect flies 0.15 s per cell of straight-line distance; without an
    // effect there is nothing to wait for.
    const bool hasEffect = skillData_->SkillEffect >= 1;
    const MapVector offset = targetPos_ - actor()->chessPosition;
    const float travel = std::sqrt(static_cast<float>(offset.x * offset.x + offset.y * offset.y)) * 0.15f;
    SkillSteps::Animate(*this);
    if (hasEffect) {
        WaitForBattleTime flight(travel);
        co_yield std::move(flight);
    }
    SkillSteps::Strike(*this, hurtList_, hurtDmg_, true);
    WaitForBattleTime pause(0.2f);
    co_yield std::move(pause);
}

} // namespace game
