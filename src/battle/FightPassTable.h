#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace game {

class FightPassHandler;
class FlashResponseBase;

// What the battle queue calls for one pass type: the sender's player id (0
// for the server) and the frame reader positioned at the payload.
using FightPassCallbackFunc = std::function<void(std::uint32_t playerID, FlashResponseBase& frame)>;

// Reads one pass type's payload, checks it and delivers the pass. It is
// told the type it serves, so that a refusal names it.
using FightPassRoute = std::function<void(FightPassType type, std::uint32_t playerID, FlashResponseBase& frame)>;

// One row of a pass table. A row without a route is a pass that is taken
// and does nothing (the empty pass, OnVoid).
struct FightPassRow {
    FightPassType type;
    FightPassRoute route;
};

// The pass types a battle takes, in the order the queue registers them: a
// new pass type is one row here, beside its pass and its handler operation.
using FightPassTable = std::vector<FightPassRow>;

// The warning of a payload that does not decode. The bytes come from a
// peer; every client refuses the same pass alike, so they stay in step.
void RefuseFightPass(FightPassType type, std::uint32_t playerID, std::string_view error);

// The route of a pass kind: `read` (the pass's own Read unless another
// layout is named) decodes the payload; a pass that decodes goes to
// `handler`'s operation `deliver`, any other is refused with a warning.
template <class Handler, class Owner, class Pass>
requires std::derived_from<Handler, Owner>
    FightPassRoute Route(Handler& handler, void (Owner::*deliver)(std::uint32_t, const Pass&),
                         DecodedPass<Pass> (*read)(FlashResponseBase&) = &Pass::Read)
{
    return [&handler, deliver, read](FightPassType type, std::uint32_t playerID, FlashResponseBase& frame) {
        const DecodedPass<Pass> decoded = read(frame);
        if (!decoded) {
            RefuseFightPass(type, playerID, decoded.error);
            return;
        }
        (handler.*deliver)(playerID, *decoded.pass);
    };
}

// The battle's table: every pass type of the battle to `handler` (the
// battle scene), in the server's registration order.
FightPassTable BattleFightPasses(FightPassHandler& handler);

} // namespace game
