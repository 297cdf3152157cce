/*
 * Writes and reads the five-byte surrender payload; both methods must keep the same field order
 * and widths.
 */
#include "battle/SurrenderPass.h"

#include "battle/FightPassPayloadReader.h"
#include "net/FlashBaseRequest.h"

namespace game {

void SurrenderPass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt16(syncState);
    request.WriteUInt16(unitID);
    request.WriteUInt8(lost ? 1 : 0);
}

DecodedPass<SurrenderPass> SurrenderPass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    SurrenderPass pass;
    pass.syncState = reader.U16("surrender sync state");
    pass.unitID = reader.UnitID("surrender unit", true);
    // Any nonzero byte counts as lost, although the writer sends only 0 or 1.
    pass.lost = reader.U8("surrender lose flag") != 0;
    return reader.Finish(pass);
}

} // namespace game
