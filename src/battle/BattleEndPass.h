#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 13: the sender's client has decided the battle.
//
//   i8 winning team (-1 undecided, 0 a draw, 1 or 2); u8 sender's team.
struct BattleEndPass {
    static constexpr FightPassType Type = FightPassType::BattleEnd;
    static constexpr int NoWinner = -1;
    static constexpr int HighestTeam = 2;

    std::int8_t winTeam = NoWinner;
    std::uint8_t senderTeam = 0;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<BattleEndPass> Read(FlashResponseBase& frame);

    friend bool operator==(const BattleEndPass&, const BattleEndPass&) = default;
};

} // namespace game
