/*
 * Configures ScriptedAI with start cooldowns of 0, so neither cooldown blocks it before a Reset.
 */
#include "rules/ai/ComAI_0007.h"

namespace game {

using WalkTarget = ScriptedAI::WalkTarget;

ComAI_0007::ComAI_0007(CharObject* obj, int aiIndex)
    : ScriptedAI(obj, aiIndex, Rules{false, 0, ScriptedAI::AttackOrder::ByOwnType, {WalkTarget::EnemyTowers, WalkTarget::EnemyHeroes}, true, false})
{
}

} // namespace game
