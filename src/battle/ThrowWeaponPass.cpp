/*
 * Writes and reads the same three bytes, the unit id first and the slot index after it.
 */
#include "battle/ThrowWeaponPass.h"

#include "battle/FightPassPayloadReader.h"
#include "net/FlashBaseRequest.h"

namespace game {

void ThrowWeaponPass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt16(unitID);
    request.WriteUInt8(equipIndex);
}

DecodedPass<ThrowWeaponPass> ThrowWeaponPass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    ThrowWeaponPass pass;
    pass.unitID = reader.UnitID("weapon discard unit");
    // The index is checked as an int against 0 to 5 before it is narrowed back to a byte.
    pass.equipIndex = static_cast<std::uint8_t>(
        reader.InRange<int>("weapon discard equip index", reader.U8("weapon discard equip index"), 0,
                            EquipSlotCount - 1));
    return reader.Finish(pass);
}

} // namespace game
