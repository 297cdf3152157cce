/*
 * Revives a caster that is a soul and accepts it as the sole target; for any other caster Action
 * ends before the effect.
 */
#include "rules/skills/Skill_2603.h"

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"

namespace game {

bool Skill_2603::IsAffectTarget(const CharObject& obj) const
{
    return &obj == actor() && !obj.isDead() && obj.isSoul();
}

Task Skill_2603::Action()
{
    CharObject& caster = *actor();
    if (!caster.isSoul()) {
        co_return;
    }
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    // From here on IsAffectTarget is false for the caster, so a target search has to come before
    // this line.
    caster.SetIsSoul(false);
    caster.DisablePassiveSkill();
    caster.EnablePassiveSkill();
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
    caster.ForceUpdateCharAbility();
    caster.chessFactory()->CheckCharOverLap(caster);
}

} // namespace game
