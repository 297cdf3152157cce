#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A weapon name prefix whose bonuses add to those of the weapon it stands before.
class HeadWeaponGameData : public DesignDataItem {
public:
    DesignString Prefix;
    std::int32_t vRealHurt = 0;
    std::int32_t vHp = 0;
    std::int32_t vAttackDamage = 0;
    std::int32_t vAttackResistance = 0;
    std::int32_t vAttackPenetration = 0;
    std::int32_t vMagicDamage = 0;
    std::int32_t vMagicResistance = 0;
    std::int32_t vMagicPenetration = 0;
    std::int32_t vLifeRecover = 0;
    std::int32_t vLifeSteal = 0;
    std::int32_t vAttackReflect = 0;
    std::int32_t vSpeed = 0;
    std::int32_t vMp = 0;
    std::int32_t vShield = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class HeadWeaponDataPacket : public DesignDataTable<HeadWeaponDataPacket, HeadWeaponGameData> {
public:
    static constexpr std::string_view ClassName = "HeadWeaponDataPacket";
    static constexpr std::string_view TagName = "headweapon";
    static constexpr bool AutoId = false;
};

} // namespace game
