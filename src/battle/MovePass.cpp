/*
 * Writes and reads a unit's walk in one field order, the unit id first and then the cells.
 */
#include "battle/MovePass.h"

#include "battle/FightPassPayloadReader.h"
#include "battle/FightPassPayloadWriter.h"
#include "net/FlashBaseRequest.h"

namespace game {

void MovePass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt16(unitID);
    FightPassPayloadWriter::WriteCellList(request, path, "a move path");
}

DecodedPass<MovePass> MovePass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    MovePass pass;
    pass.unitID = reader.UnitID("move unit");
    pass.path = reader.CellList("move path cell");
    // Finish comes last, once both fields are read, and yields the decoded result.
    return reader.Finish(std::move(pass));
}

} // namespace game
