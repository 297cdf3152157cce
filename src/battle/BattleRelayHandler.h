#pragma once

#include <cstdint>

namespace game {

struct BattleChatRelay;
struct BattlePingRelay;

// The battle's chat lines and pings as the battle scene shows them, given
// the relaying player's id. Whether the unit exists and lives, and whether
// the pinger is on the local team, is the scene's to check.
class BattleRelayHandler {
public:
    virtual ~BattleRelayHandler() = default;

    virtual void OnBattleChat(std::uint32_t playerID, const BattleChatRelay& chat) = 0;
    virtual void OnBattlePingSpot(std::uint32_t playerID, const BattlePingRelay& ping) = 0;
};

} // namespace game
