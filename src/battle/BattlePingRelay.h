#pragma once

#include "rules/board/MapVector.h"
#include "battle/DecodedPass.h"

#include <cstdint>
#include <memory>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;
class NetSenderGlobal;

// A ping dropped on a board cell in a multiplayer battle, map relay
// sub-type 3; like the chat line it is shown on arrival and not recorded.
//
//   i32 ping text number (0 or more); i32 unit id; i32 cell x; i32 cell y
//   (a cell on the board).
struct BattlePingRelay {
    static constexpr int SubType = 3;

    std::int32_t textNumber = 0;
    std::int32_t unitID = 0;
    MapVector cell;

    std::shared_ptr<FlashBaseRequest> MakeRequest(NetSenderGlobal& sender) const;
    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<BattlePingRelay> Read(FlashResponseBase& message);

    friend bool operator==(const BattlePingRelay&, const BattlePingRelay&) = default;
};

} // namespace game
