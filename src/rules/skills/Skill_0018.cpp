/*
 * Yields the effect, strips the buffs and only then starts the damage logic, which therefore meets
 * units already stripped.
 */
#include "rules/skills/Skill_0018.h"

#include "rules/board/CharObject.h"

namespace game {

Task Skill_0018::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    const int team = actor()->ownTeamID();
    for (CharObject* unit : std::vector<CharObject*>(hurtList_)) {
        unit->RemoveEnemyBuff(team);
    }
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
}

} // namespace game
