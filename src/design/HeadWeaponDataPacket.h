#pragma once

#include "design/DesignColumnGroups.h"
#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A weapon name prefix whose bonuses add to those of the weapon it stands before.
class HeadWeaponGameData : public DesignDataItem, public WeaponBonusColumns {
public:
    DesignString Prefix;
    // vRealHurt .. vMp: WeaponBonusColumns.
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
