#include "battle/BattleGlobalQueueHost.h"

#include "rules/board/BattleGlobal.h"

namespace game {

int BattleGlobalQueueHost::CurSyncTurnNumber() const
{
    return battle_.CurSyncTurnNumber();
}

std::uint32_t BattleGlobalQueueHost::MyPlayerID() const
{
    return battle_.MyPlayerID();
}

BattlePlayer* BattleGlobalQueueHost::GetBattlePlayer(std::uint32_t playerID) const
{
    // The computer (id 0) has no serials of its own: its passes are the
    // server's, checked on the server serial.
    return playerID == 0 ? nullptr : battle_.GetBattlePlayer(playerID, 0);
}

} // namespace game
