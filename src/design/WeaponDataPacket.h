#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A weapon: bonuses, rarity, the hero it belongs to and the skill it brings.
class WeaponGameData : public DesignDataItem {
public:
    static constexpr std::int32_t FLAG_SHOSE = 1;
    static constexpr std::int32_t FLAG_QUEST_CARD = 2;
    static constexpr std::int32_t FLAG_CONSUMABLE = 4;

    std::int32_t Shape = 0;
    DesignString Name;
    std::int32_t Flag = 0;
    std::int32_t Price = 0;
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
    std::int32_t Rarity = 0;
    std::int32_t Hero = 0;
    DesignArray<std::int32_t> Buff;
    std::int32_t InsteadSkill = 0;
    std::int32_t InsteadSpot = 0;
    DesignArray<std::int32_t> Units;
    DesignString Description;
    std::int32_t Division = 0;
    std::int32_t Fusion = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class WeaponDataPacket : public DesignDataTable<WeaponDataPacket, WeaponGameData> {
public:
    static constexpr std::string_view ClassName = "WeaponDataPacket";
    static constexpr std::string_view TagName = "weapon";
    static constexpr bool AutoId = false;
};

} // namespace game
