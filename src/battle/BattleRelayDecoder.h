#pragma once

#include <cstdint>

namespace game {

class BattleRelayHandler;
class FlashResponseBase;

// The relay sub-types 1 (chat) and 3 (ping) of the battle: the relay
// message's sub-type handlers call these with the relaying player's id and
// the reader positioned at the body. A body that does not decode is dropped
// with a warning.
class BattleRelayDecoder {
public:
    explicit BattleRelayDecoder(BattleRelayHandler& handler) : handler_(handler) {}

    void OnBattleChat(std::uint32_t playerID, FlashResponseBase& message);
    void OnBattlePingSpot(std::uint32_t playerID, FlashResponseBase& message);

private:
    BattleRelayHandler& handler_;
};

} // namespace game
