#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 11: a unit buys a weapon in the battle store.
//
//   u16 unit id; u16 weapon id; u8 buy index; i8 equip index.
//
// Buy index 0..11 is a store slot and 12 the rent slot; equip index 0..5 is
// an equipment slot and -1 the first free one. Anything else is refused
// before the store or the equipment is indexed with it.
struct BuyWeaponPass {
    static constexpr FightPassType Type = FightPassType::BuyWeapon;
    static constexpr int RentSlot = 12;
    static constexpr int FirstFreeSlot = -1;
    static constexpr int EquipSlotCount = 6;

    std::uint16_t unitID = 0;
    std::uint16_t weaponID = 0;
    std::uint8_t buyIndex = 0;
    std::int8_t equipIndex = FirstFreeSlot;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<BuyWeaponPass> Read(FlashResponseBase& frame);

    friend bool operator==(const BuyWeaponPass&, const BuyWeaponPass&) = default;
};

} // namespace game
