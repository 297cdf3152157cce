#include "battle/skills/Skill_0311.h"

#include "battle/board/WaitForBattleTime.h"
#include "battle/skills/SkillSteps.h"

namespace game {

Task Skill_0311::V_ProcessEffect()
{
    // Two battle frames for the beam's start to show, then the caster's
    // animation; the caster is not turned and there is no hit-time wait.
    co_yield nullptr;
    co_yield nullptr;
    SkillSteps::Animate(*this);
    if (hurtPos_.empty()) {
        co_return;
    }
    WaitForBattleTime beam(0.4f);
    co_yield std::move(beam);
}

} // namespace game
