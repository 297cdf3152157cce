/*
 * Reports a failed battle and leaves the lobby switch to a callback, which may be empty.
 */
#include "battle/NetBattleExitServices.h"

#include "net/CallBackSimpleCommand1.h"

namespace game {

RoutinePtr NetBattleExitServices::ReportBattleNG()
{
    auto report = std::make_shared<CallBackSimpleCommand1>(CSIMP_CMD_BATTLE_NG, 0);
    // A failed send leaves report_ unchanged.
    if (!report->Send())
        return nullptr;
    report_ = report;
    return report;
}

void NetBattleExitServices::SwitchLobby()
{
    if (switchLobby_)
        switchLobby_();
}

} // namespace game
