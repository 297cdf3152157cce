#pragma once

#include <cstdint>

namespace game {

// The value of the lobby page "herostatus" ("Panel_hero_status").
struct HeroStatusPram {
    std::int32_t HeroID = 0;
};

} // namespace game
