#pragma once

#include "battle/DecodedPass.h"

#include <cstdint>
#include <memory>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;
class NetSenderGlobal;

// The preset chat line of a multiplayer battle, map relay sub-type 1. It is
// no fight pass: no serial, no turn, not recorded, shown on arrival.
//
//   i32 chat line number (0 or more); i32 speaking unit id.
struct BattleChatRelay {
    static constexpr int SubType = 1;

    std::int32_t lineNumber = 0;
    std::int32_t unitID = 0;

    // Request 14 with the sub-type and this body.
    std::shared_ptr<FlashBaseRequest> MakeRequest(NetSenderGlobal& sender) const;
    void WritePayload(FlashBaseRequest& request) const;
    // From the relay reader positioned behind sender and sub-type.
    static DecodedPass<BattleChatRelay> Read(FlashResponseBase& message);

    friend bool operator==(const BattleChatRelay&, const BattleChatRelay&) = default;
};

} // namespace game
