#pragma once

#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Pass 14: a unit discards an equipped weapon.
//
//   u16 unit id; u8 equip index (0..5).
struct ThrowWeaponPass {
    static constexpr FightPassType Type = FightPassType::ThrowWeapon;
    static constexpr int EquipSlotCount = 6;

    std::uint16_t unitID = 0;
    std::uint8_t equipIndex = 0;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<ThrowWeaponPass> Read(FlashResponseBase& frame);

    friend bool operator==(const ThrowWeaponPass&, const ThrowWeaponPass&) = default;
};

} // namespace game
