#pragma once

#include <map>

#include "battle/board/WeaponCatalog.h"

namespace game::sim {

// The weapon records the player data model would give the in-battle shop,
// made from the design data: every weapon row, and for each unique weapon
// and each of the nine name prefixes the variant whose id is the weapon's id
// plus the prefix's, its bonuses those of both rows. Installed as the board's catalogue while it
// lives, so that headless battles price, equip and throw weapons.
class DesignWeaponCatalog : public WeaponCatalog {
public:
    DesignWeaponCatalog();
    ~DesignWeaponCatalog() override;
    DesignWeaponCatalog(const DesignWeaponCatalog&) = delete;
    DesignWeaponCatalog& operator=(const DesignWeaponCatalog&) = delete;

    const WeaponRecord* GetItem(int id) const override;

private:
    std::map<int, WeaponRecord> records_;
};

} // namespace game::sim
