#pragma once

#include <cstdint>

#include "rules/board/AttackType.h"
#include "rules/board/BattleArithmetic.h"

namespace game {

// One part of a hit: an amount of one damage type.
struct DamageInfo {
    std::int32_t attVal = 0;
    DamageType type = DamageType::Physical;

    friend constexpr DamageInfo operator+(DamageInfo info, std::int32_t value)
    {
        return {BattleArithmetic::WrapAdd(info.attVal, value), info.type};
    }
    friend constexpr DamageInfo operator+(std::int32_t value, DamageInfo info) { return info + value; }
};

} // namespace game
