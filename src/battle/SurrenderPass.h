#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 5: a player gives up.
//
//   u16 sender's sync state; u16 selected unit id, 0 for none; u8 lose flag.
//
// The unit only picks which of the player's own units shows the surrender
// line, so any id, 0 included, is legal. Sync state and lose flag are for
// the server.
struct SurrenderPass {
    static constexpr FightPassType Type = FightPassType::Surrender;

    std::uint16_t syncState = 0;
    std::uint16_t unitID = 0;
    bool lost = false;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<SurrenderPass> Read(FlashResponseBase& frame);

    friend bool operator==(const SurrenderPass&, const SurrenderPass&) = default;
};

} // namespace game
