/*
 * Copies the running battle's global state and the board's heroes into one value that the reports
 * can read later. The records are copied, but the heroes remain pointers into the board, so the
 * facts must not be used after those units are gone.
 */
#include "battle/BattleReportFacts.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"

namespace game {

BattleReportFacts BattleReportFacts::FromBattle(const ChessFactory& board, int myWinType)
{
    const BattleGlobal& global = BattleGlobal::Instance();
    BattleReportFacts facts;
    facts.stageID = global.CurStageID();
    facts.myWinType = myWinType;
    facts.subTurn = global.CurSubTurnNumber();
    if (const BattleEventManager* script = global.EventManager()) {
        facts.counters = script->GetAllCounterData();
    }
    const BattlePlayer* me = global.MyPlayer();
    // Stage, win type, sub-turn and counters are filled before this check, so a watcher's facts
    // still carry them.
    if (!me) {
        return facts;
    }
    for (const CharObject* hero : board.GetHeroByPID(global.MyPlayerID())) {
        facts.heroes.push_back(hero);
    }
    facts.player = me->Record;
    // The other team is team 2 when the local team is 1, else team 1.
    const int ownTeamID = me->teamID();
    if (const BattleTeam* own = global.GetBattleTeam(ownTeamID)) {
        facts.ownTeam = own->Record;
    }
    if (const BattleTeam* enemy = global.GetBattleTeam(ownTeamID == 1 ? 2 : 1)) {
        facts.enemyTeam = enemy->Record;
    }
    return facts;
}

} // namespace game
