#pragma once

#include "battle/NetBattleQueueHost.h"

namespace game {

class BattleGlobal;

// The part of the battle queue's host that the battle-wide state answers:
// the players with their serials, the local player and the sync turn. The
// battle scene derives from it and answers the rest.
class BattleGlobalQueueHost : public NetBattleQueueHost {
public:
    explicit BattleGlobalQueueHost(BattleGlobal& battle) : battle_(battle) {}

    int CurSyncTurnNumber() const override;
    std::uint32_t MyPlayerID() const override;
    BattlePlayer* GetBattlePlayer(std::uint32_t playerID) const override;

private:
    BattleGlobal& battle_;
};

} // namespace game
