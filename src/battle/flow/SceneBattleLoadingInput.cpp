// Touches on the board: the battle screen hands in a cell and an input code;
// the controlled hero turns allowed ones into its commands.

#include "battle/board/BattleGlobal.h"
#include "battle/board/CharObject.h"
#include "battle/flow/SceneBattle.h"

#include <vector>

namespace game {

bool SceneBattle::IsControlAllowed() const
{
    const CharObject* hero = currentPlayer_;
    return IsInputOpen() && hero && hero->isMyPlayerControl() && !hero->isDead() && hero->IsActionDone();
}

void SceneBattle::onMap(MapVector grid, int type)
{
    if (_showEnemyRange) {
        _showEnemyRange = false;
        if (CharObject* shown = CurrentEnemy ? CurrentEnemy : currentPlayer_)
            shown->ShowOtherAttackRange(false);
    }
    // Every touch counts as the player's activity this turn, allowed or not.
    OnBoardTouched();
    if (type == InputLongPress) {
        OnMapLongPress(grid);
        return;
    }
    if (!IsControlAllowed())
        return;
    CharObject& hero = *currentPlayer_;
    switch (type) {
    case InputTap:
        hero.OnClick(grid);
        break;
    case InputDragStart:
        hero.OnDragStart(grid);
        isDragging = true;
        break;
    case InputDrag:
        hero.OnDrag(grid);
        isDragging = true;
        break;
    case InputDragEnd:
        hero.OnDragEnd(grid);
        isDragging = false;
        break;
    default:
        break;
    }
}

void SceneBattle::OnMapLongPress(MapVector pos)
{
    BattleGlobal& global = BattleGlobal::Instance();
    const int myTeam = global.MyPlayerTeamID();
    for (CharObject* unit : chessFactory_.GetCharObjsByPos(pos)) {
        if (unit->isDead() || unit->IsStatusHideInfo() || unit->IsInvisible(myTeam, isNotMainPlayer()))
            continue;
        if (unit->ownPlayerID() != global.MyPlayerID() || unit->ownPlayerID() == 0) {
            UpdateCurrentEnemy(unit);
            _showEnemyRange = true;
            unit->ShowOtherAttackRange(true);
        } else {
            UpdateCurrentPlayer(unit);
            unit->ShowOtherAttackRange(true);
            _showEnemyRange = true;
        }
        return;
    }
}

} // namespace game
