/*
 * Configures ScriptedAI with three walk goals in order; a later one counts only when earlier ones
 * find no cell.
 */
#include "rules/ai/ComAI_0099.h"

namespace game {

using WalkTarget = ScriptedAI::WalkTarget;

ComAI_0099::ComAI_0099(CharObject* obj, int aiIndex)
    : ScriptedAI(obj, aiIndex, Rules{false, 2, ScriptedAI::AttackOrder::ByOwnType,
                              {WalkTarget::MostAdvancedCells, WalkTarget::EnemyTowers, WalkTarget::EnemyHeroes}, false, false})
{
}

} // namespace game
