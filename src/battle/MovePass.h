#pragma once

#include "rules/board/MapVector.h"
#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>
#include <vector>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 4: a unit walks a drawn path.
//
//   u16 unit id; u8 cell count; per cell u8 x, u8 y, in walking order, the
//   start cell left out.
//
// Every cell must lie on the board. An empty path is legal; whether the
// unit has the steps (tutorials skip that check) is the scene's to decide.
struct MovePass {
    static constexpr FightPassType Type = FightPassType::Move;

    std::uint16_t unitID = 0;
    std::vector<MapVector> path;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<MovePass> Read(FlashResponseBase& frame);

    friend bool operator==(const MovePass&, const MovePass&) = default;
};

} // namespace game
