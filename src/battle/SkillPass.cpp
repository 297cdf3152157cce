/*
 * Writes a skill pass and reads its two wire forms through one helper that differs only in the
 * width of the skill id. Read matches what WritePayload sends. Failures collect in the payload
 * reader, and Finish turns its state and the pass into the result.
 */
#include "battle/SkillPass.h"

#include "battle/FightPassPayloadReader.h"
#include "battle/FightPassPayloadWriter.h"
#include "net/FlashBaseRequest.h"

namespace game {

namespace {

DecodedPass<SkillPass> ReadSkill(FlashResponseBase& frame, bool wideSkillID)
{
    FightPassPayloadReader reader(frame);
    SkillPass pass;
    pass.unitID = reader.UnitID("skill unit");
    pass.skillID = wideSkillID ? reader.I32("skill id") : reader.U16("skill id");
    // Each list takes at least its count byte.
    const int lists = reader.CheckedCount("skill target lists", reader.U8("skill target lists"), 1);
    if (reader.Ok() && lists == 0)
        reader.Fail("a skill names no target list");
    // Stops at the first list that fails, so nothing more is read from a payload already found
    // bad.
    for (int i = 0; i < lists && reader.Ok(); ++i)
        pass.targets.push_back(reader.CellList("skill target cell"));
    return reader.Finish(std::move(pass));
}

} // namespace

void SkillPass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt16(unitID);
    request.WriteInt32(skillID);
    const std::size_t lists = FightPassPayloadWriter::ByteCount(targets.size(), "a skill's target lists");
    request.WriteUInt8(static_cast<int>(lists));
    // Runs to the count just written, not to targets.size(), so the count byte and the lists after
    // it agree.
    for (std::size_t i = 0; i < lists; ++i)
        FightPassPayloadWriter::WriteCellList(request, targets[i], "a skill target list");
}

DecodedPass<SkillPass> SkillPass::Read(FlashResponseBase& frame)
{
    return ReadSkill(frame, true);
}

DecodedPass<SkillPass> SkillPass::ReadSkillNew(FlashResponseBase& frame)
{
    return ReadSkill(frame, false);
}

} // namespace game
