/*
 * Sets up ScriptedAI to walk toward heroes only; with none alive, it does not walk.
 */
#include "rules/ai/ComAI_0005.h"

namespace game {

using WalkTarget = ScriptedAI::WalkTarget;

ComAI_0005::ComAI_0005(CharObject* obj, int aiIndex)
    : ScriptedAI(obj, aiIndex, Rules{true, 2, ScriptedAI::AttackOrder::HeroesFirst, {WalkTarget::EnemyHeroes}, false, false})
{
}

} // namespace game
