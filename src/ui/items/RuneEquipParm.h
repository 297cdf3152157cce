#pragma once

#include <cstdint>

namespace game {

// The value of the lobby page "equip_rune" ("Panel_equip_rune"): one rune
// page of a hero, counted from 0.
struct RuneEquipParm {
    std::int32_t HeroID = 0;
    std::int32_t RunePageID = 0;
};

} // namespace game
