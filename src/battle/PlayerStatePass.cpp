/*
 * Turns one player's state change into payload bytes and back, and works out the state that
 * results. The payload does not name its fields, so WritePayload and Read must keep the same order
 * and widths.
 */
#include "battle/PlayerStatePass.h"

#include "battle/FightPassPayloadReader.h"
#include "net/FlashBaseRequest.h"

namespace game {

std::int32_t PlayerStatePass::Apply(std::int32_t syncState) const
{
    const auto state = static_cast<std::uint32_t>(syncState);
    // With bits 0x6, state 0x3 becomes 0x7 when set and 0x1 when cleared.
    return static_cast<std::int32_t>(set ? (state | bits) : (state & ~bits));
}

void PlayerStatePass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt32(playerID);
    request.WriteUInt8(set ? 1 : 0);
    request.WriteUInt32(bits);
}

DecodedPass<PlayerStatePass> PlayerStatePass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    PlayerStatePass pass;
    pass.playerID = reader.U32("player state player");
    pass.set = reader.U8("player state set") != 0;
    pass.bits = reader.U32("player state bits");
    return reader.Finish(pass);
}

} // namespace game
