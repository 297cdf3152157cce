/*
 * Passes a fixed rule set to ScriptedAI, whose Think makes all of this player's decisions.
 */
#include "rules/ai/ComAI_0004.h"

namespace game {

using WalkTarget = ScriptedAI::WalkTarget;

ComAI_0004::ComAI_0004(CharObject* obj, int aiIndex)
    : ScriptedAI(obj, aiIndex, Rules{true, 2, ScriptedAI::AttackOrder::ByOwnType, {WalkTarget::EnemyTowers, WalkTarget::EnemyHeroes}, true, true})
{
}

} // namespace game
