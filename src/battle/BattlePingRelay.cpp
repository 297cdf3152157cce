/*
 * Builds, writes and reads a ping on a board cell, as four 32-bit numbers in the same order both
 * ways.
 */
#include "battle/BattlePingRelay.h"

#include "battle/FightPassPayloadReader.h"
#include "net/FlashBaseRequest.h"
#include "net/NetSenderGlobal.h"

#include <limits>

namespace game {

std::shared_ptr<FlashBaseRequest> BattlePingRelay::MakeRequest(NetSenderGlobal& sender) const
{
    auto request = sender.MakeMapPass(SubType);
    WritePayload(*request);
    return request;
}

void BattlePingRelay::WritePayload(FlashBaseRequest& request) const
{
    request.WriteInt32(textNumber);
    request.WriteInt32(unitID);
    request.WriteInt32(cell.x);
    request.WriteInt32(cell.y);
}

DecodedPass<BattlePingRelay> BattlePingRelay::Read(FlashResponseBase& message)
{
    FightPassPayloadReader reader(message);
    BattlePingRelay relay;
    relay.textNumber =
        reader.InRange("ping text", reader.I32("ping text"), 0, std::numeric_limits<std::int32_t>::max());
    relay.unitID = reader.I32("ping unit");
    // The cell travels as two 32-bit numbers, not as the two bytes of an attack pass, so it needs
    // WideCell; Cell would not match what WritePayload sends.
    relay.cell = reader.WideCell("ping cell");
    return reader.Finish(relay);
}

} // namespace game
