#pragma once

#include <cstdint>

namespace game {

// The value of the lobby page "equip_weapon" ("Panel_equip_weapon"): one
// weapon page of a hero, counted from 0.
struct WeaponEquipParm {
    std::int32_t HeroID = 0;
    std::int32_t WeaponPageID = 0;
};

} // namespace game
