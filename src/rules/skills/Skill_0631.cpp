#include "rules/skills/Skill_0631.h"

#include "rules/board/CharObject.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/SkillSteps.h"

namespace game {

Task Skill_0631::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    // A tenth of the hit points the target has lost, for its own blow only.
    const auto missingHp = [](const CharObject& unit) { return (unit.maxHp() - unit.hpBase()) / 10; };
    SkillSteps::Strike(*this, hurtList_, hurtDmg_, true, missingHp);
    WaitForBattleTime pause(0.3f);
    co_yield std::move(pause);
}

} // namespace game
