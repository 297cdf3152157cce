/*
 * Writes and reads the weapon purchase payload, six bytes in a fixed field order that both methods
 * must share.
 */
#include "battle/BuyWeaponPass.h"

#include "battle/FightPassPayloadReader.h"
#include "net/FlashBaseRequest.h"

namespace game {

void BuyWeaponPass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt16(unitID);
    request.WriteUInt16(weaponID);
    request.WriteUInt8(buyIndex);
    request.WriteInt8(equipIndex);
}

DecodedPass<BuyWeaponPass> BuyWeaponPass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    BuyWeaponPass pass;
    pass.unitID = reader.UnitID("weapon purchase unit");
    pass.weaponID = reader.U16("weapon purchase weapon");
    // The range includes the rent slot: 12 passes, 13 is refused.
    pass.buyIndex = static_cast<std::uint8_t>(
        reader.InRange<int>("weapon purchase buy index", reader.U8("weapon purchase buy index"), 0, RentSlot));
    // The byte is read as signed so that -1 arrives as FirstFreeSlot; the accepted values run from
    // -1 to 5.
    pass.equipIndex = static_cast<std::int8_t>(reader.InRange<int>(
        "weapon purchase equip index", reader.I8("weapon purchase equip index"), FirstFreeSlot, EquipSlotCount - 1));
    return reader.Finish(pass);
}

} // namespace game
