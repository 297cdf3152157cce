#pragma once

#include <map>

#include "rules/board/WeaponCatalog.h"

namespace game::testing {

// The weapon records the player data model would build from the sample
// weapon rows (each its own base, without prefix), installed as the board's
// catalogue while it lives. Tests add prefixed variants by hand.
class SampleWeapons : public WeaponCatalog {
public:
    SampleWeapons();
    ~SampleWeapons() override;
    SampleWeapons(const SampleWeapons&) = delete;
    SampleWeapons& operator=(const SampleWeapons&) = delete;

    const WeaponRecord* GetItem(int id) const override;
    // A variant of a sample weapon under the prefix: id base + prefix.
    WeaponRecord& AddPrefixed(int baseID, int prefixID);
    void Remove(int id) { records_.erase(id); }

private:
    std::map<int, WeaponRecord> records_;
};

} // namespace game::testing
