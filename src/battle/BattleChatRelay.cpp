/*
 * Builds, writes and reads the preset chat line of a battle, with the line number ahead of the
 * unit id in both directions.
 */
#include "battle/BattleChatRelay.h"

#include "battle/FightPassPayloadReader.h"
#include "net/FlashBaseRequest.h"
#include "net/NetSenderGlobal.h"

#include <limits>

namespace game {

std::shared_ptr<FlashBaseRequest> BattleChatRelay::MakeRequest(NetSenderGlobal& sender) const
{
    auto request = sender.MakeMapPass(SubType);
    WritePayload(*request);
    return request;
}

void BattleChatRelay::WritePayload(FlashBaseRequest& request) const
{
    request.WriteInt32(lineNumber);
    request.WriteInt32(unitID);
}

DecodedPass<BattleChatRelay> BattleChatRelay::Read(FlashResponseBase& message)
{
    FightPassPayloadReader reader(message);
    BattleChatRelay relay;
    relay.lineNumber = reader.InRange("chat line", reader.I32("chat line"), 0, std::numeric_limits<std::int32_t>::max());
    // Unlike the line number, the unit id gets no range check here, so a negative one passes this
    // step.
    relay.unitID = reader.I32("chat unit");
    return reader.Finish(relay);
}

} // namespace game
