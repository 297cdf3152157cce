/*
 * Defines the weapon row and its table. The row joins its own fields with the bonus fields
 * inherited from WeaponBonusColumns, and one VisitFields() call covers both. The table class adds
 * only the constants for its base template.
 */
#pragma once

#include "design/DesignColumnGroups.h"
#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A weapon: bonuses, rarity, the hero it belongs to and the skill it brings.
class WeaponGameData : public DesignDataItem, public WeaponBonusColumns {
public:
    // The flags are separate bits, so one number can hold several: 5 is FLAG_SHOSE together with
    // FLAG_CONSUMABLE.
    static constexpr std::int32_t FLAG_SHOSE = 1;
    static constexpr std::int32_t FLAG_QUEST_CARD = 2;
    static constexpr std::int32_t FLAG_CONSUMABLE = 4;

    std::int32_t Shape = 0;
    DesignString Name;
    std::int32_t Flag = 0;
    std::int32_t Price = 0;
    // vRealHurt .. vMp: WeaponBonusColumns.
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
