#pragma once

#include <cstdint>

namespace game {

class BattlePlayer;

// What the battle queue needs of the running battle: the battle scene and
// the match fill it. All answers concern the local client.
class NetBattleQueueHost {
public:
    virtual ~NetBattleQueueHost() = default;

    // A battle scene exists; without one the queue keeps its tasks waiting.
    virtual bool HasBattleScene() const = 0;
    // A client that only looks on (a replay or a watched battle): it sends
    // nothing and skips the serial check.
    virtual bool IsWatcher() const = 0;
    // A battle that runs on this client alone: passes loop back locally.
    virtual bool IsSinglePlayer() const = 0;
    // A battle of players relayed by the game server.
    virtual bool IsMultiPlayer() const = 0;
    // Sub-turn x 8 + phase step; 0xFFFF once the battle is decided.
    virtual int CurSyncTurnNumber() const = 0;
    // The board's action processor is idle: a pass may be applied now.
    virtual bool IsReadyForRecv() const = 0;
    virtual std::uint32_t MyPlayerID() const = 0;
    // The battle player of a player id, or null.
    virtual BattlePlayer* GetBattlePlayer(std::uint32_t playerID) const = 0;
};

} // namespace game
