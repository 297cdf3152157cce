/*
 * Describes a weapon loadout row, with one equipment list and separate attack and defence
 * parameter lists, and the table type built on it.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The automatic weapon loadout of one equipment case (the row id).
class AutoWeaponGameData : public DesignDataItem {
public:
    // The array lengths below repeat these limits as literals: 15 for both parameter lists and 5
    // for Equip. Keep them equal.
    static constexpr std::int32_t MAX_PARAM_NUM = 15;
    static constexpr std::int32_t MAX_EQUIP_NUM = 5;

    DesignString EquipCase;
    DesignFixedArray<std::int32_t, 5> Equip;
    DesignFixedArray<std::int32_t, 15> AtkParameters;
    DesignFixedArray<std::int32_t, 15> DefParameters;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class AutoWeaponDataPacket : public DesignDataTable<AutoWeaponDataPacket, AutoWeaponGameData> {
public:
    static constexpr std::string_view ClassName = "AutoWeaponDataPacket";
    static constexpr std::string_view TagName = "autoweapon";
    static constexpr bool AutoId = false;
};

} // namespace game
