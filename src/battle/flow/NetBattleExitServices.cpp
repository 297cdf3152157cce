/*
 * Holds the lobby switch back until the failure report is answered. SwitchLobby records the wish
 * and tries at once; later Update calls complete it.
 */
#include "battle/flow/NetBattleExitServices.h"

#include "net/CallBackSimpleCommand1.h"

namespace game {

void NetBattleExitServices::ReportBattleNG()
{
    auto report = std::make_shared<CallBackSimpleCommand1>(CSIMP_CMD_BATTLE_NG, 0);
    if (report->Send())
        report_ = std::move(report);
}

void NetBattleExitServices::SwitchLobby()
{
    lobbyWanted_ = true;
    Update();
}

void NetBattleExitServices::Update()
{
    if (!lobbyWanted_ || (report_ && !report_->isDone()))
        return;
    // Cleared before the callback, so one wish switches once.
    lobbyWanted_ = false;
    if (switchLobby_)
        switchLobby_();
}

} // namespace game
