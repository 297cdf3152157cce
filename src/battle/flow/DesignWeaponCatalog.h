#pragma once

#include <map>

#include "battle/board/WeaponCatalog.h"

namespace game {

// The weapon records of the in-battle shop, made from the design data: every
// weapon row, and for each unique weapon and each of the nine name prefixes
// the variant whose id is the weapon's id plus the prefix's, its bonuses
// those of both rows. Installed as the board's catalogue while it lives.
//
// Purchases, equipment bonuses and throws decide battles, so every client and
// every tool that plays one must price from the same records: a client
// without a catalogue refuses every purchase that its peers (or the recorded
// battle) carried out, and falls out of step at the next full sync. The
// battle-sim harness and the window's battle scene both install this one.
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

} // namespace game
