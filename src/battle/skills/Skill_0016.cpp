/*
 * Runs the skill's effect first, then puts the caster on the cell found for its chessTag. The cell
 * is looked up after the effect, so it reflects the state at that moment.
 */
#include "battle/skills/Skill_0016.h"

#include "battle/board/BattleEventManager.h"
#include "battle/board/BattleGlobal.h"
#include "battle/board/CharObject.h"

namespace game {

Task Skill_0016::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    CharObject& caster = *actor();
    caster.SetChessPos(BattleGlobal::Instance().GetTagPosition(caster.chessTag, BattleEventTagMode::CantStop));
}

} // namespace game
