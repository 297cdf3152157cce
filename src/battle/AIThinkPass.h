#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 3: one step of the computer's heroes in a solo battle. No payload;
// it goes out as a server pass (sender 0) only, which the queue enforces.
struct AIThinkPass {
    static constexpr FightPassType Type = FightPassType::AIThink;

    void WritePayload(FlashBaseRequest&) const {}
    static DecodedPass<AIThinkPass> Read(FlashResponseBase&) { return {AIThinkPass{}, {}}; }

    friend bool operator==(const AIThinkPass&, const AIThinkPass&) = default;
};

} // namespace game
