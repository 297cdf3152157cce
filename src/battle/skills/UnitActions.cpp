/*
 * Adjusts the attacks and move steps a unit has left, holds them at 0 or above, and marks the main
 * battle panel for an update. A call that changes nothing by rule returns before marking.
 */
#include "battle/skills/UnitActions.h"

#include <algorithm>

#include "battle/board/BattleGlobal.h"
#include "battle/board/BattleScreenServices.h"
#include "battle/board/CharObject.h"

namespace game {

namespace {

void MarkMainPanelDirty()
{
    // A battle without screens has no panel to mark; the change to the unit stands all the same.
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->MarkPanelDirty("Panel_battle_main");
    }
}

} // namespace

void UnitActions::AddAttackTime(CharObject& unit, int time)
{
    if (time == 0) {
        return;
    }
    UnitStats& stats = unit.Stats();
    // With 1 attack left and a time of -3, the sum of -2 is stored as 0.
    stats.remainAttackTime = std::max(stats.remainAttackTime.Plain() + time, 0);
    MarkMainPanelDirty();
}

void UnitActions::AddMoveSpeed(CharObject& unit, int speed)
{
    // A loss counts in whichever team's turn it comes, but a gain of 2 outside the unit's own
    // team's turn is dropped.
    if (speed == 0 || (speed > 0 && unit.ownTeamID() != BattleGlobal::Instance().CurTeamID())) {
        return;
    }
    UnitStats& stats = unit.Stats();
    stats.remainMoveSpeed = std::max(stats.remainMoveSpeed.Plain() + speed, 0);
    unit.moveRangeDirty = true;
    MarkMainPanelDirty();
}

} // namespace game
