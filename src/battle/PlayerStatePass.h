#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 17, from the server only: sets or clears sync state bits of one
// battle player (named in the payload, not by the frame's sender).
//
//   u32 player id; u8 set (not 0) or clear (0); u32 bits.
struct PlayerStatePass {
    static constexpr FightPassType Type = FightPassType::PlayerState;

    std::uint32_t playerID = 0;
    bool set = false;
    std::uint32_t bits = 0;

    // The player's sync state after the pass.
    std::int32_t Apply(std::int32_t syncState) const;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<PlayerStatePass> Read(FlashResponseBase& frame);

    friend bool operator==(const PlayerStatePass&, const PlayerStatePass&) = default;
};

} // namespace game
