/*
 * Writes and reads the body of the battle's end, winning team first, then the sender's team.
 */
#include "battle/BattleEndPass.h"

#include "battle/FightPassPayloadReader.h"
#include "net/FlashBaseRequest.h"

namespace game {

void BattleEndPass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteInt8(winTeam);
    request.WriteUInt8(senderTeam);
}

DecodedPass<BattleEndPass> BattleEndPass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    BattleEndPass pass;
    // The value is checked as an int against -1 to 2; one in that range fits the signed byte
    // again.
    pass.winTeam = static_cast<std::int8_t>(reader.InRange<int>(
        "battle end winning team", reader.I8("battle end winning team"), NoWinner, HighestTeam));
    pass.senderTeam = reader.U8("battle end sender's team");
    return reader.Finish(pass);
}

} // namespace game
