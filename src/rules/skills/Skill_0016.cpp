/*
 * Yields the row's effect first and relocates the caster afterwards, so the cell is chosen from
 * the board as it stands then.
 */
#include "rules/skills/Skill_0016.h"

#include "rules/board/BattleEventManager.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"

namespace game {

Task Skill_0016::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    CharObject& caster = *actor();
    caster.SetChessPos(BattleGlobal::Instance().GetTagPosition(caster.chessTag, BattleEventTagMode::CantStop));
}

} // namespace game
