/*
 * Writes and reads the body of a normal attack; both methods must keep the same order, unit id
 * before cell. The labels given to the reader name the fields.
 */
#include "battle/AttackNewPass.h"

#include "battle/FightPassPayloadReader.h"
#include "battle/FightPassPayloadWriter.h"
#include "net/FlashBaseRequest.h"

namespace game {

void AttackNewPass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt16(unitID);
    FightPassPayloadWriter::WriteCell(request, target);
}

DecodedPass<AttackNewPass> AttackNewPass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    AttackNewPass pass;
    pass.unitID = reader.UnitID("attack unit");
    pass.target = reader.Cell("attack target");
    return reader.Finish(pass);
}

} // namespace game
