#pragma once

#include "rules/board/MapVector.h"
#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 12: a unit's normal attack on a cell.
//
//   u16 unit id; u8 x; u8 y (a cell on the board).
struct AttackNewPass {
    static constexpr FightPassType Type = FightPassType::AttackNew;

    std::uint16_t unitID = 0;
    MapVector target;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<AttackNewPass> Read(FlashResponseBase& frame);

    friend bool operator==(const AttackNewPass&, const AttackNewPass&) = default;
};

} // namespace game
