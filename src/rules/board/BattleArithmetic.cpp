#include "rules/board/BattleArithmetic.h"

#include <cmath>
#include <limits>

namespace game::BattleArithmetic {

std::int32_t TruncateToInt32(float value)
{
    // 2^31 is exactly representable; every float below it in magnitude fits.
    constexpr float limit = 2147483648.0f;
    if (!(value >= -limit) || !(value < limit)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t TruncateToInt32(double value)
{
    // Every double above -2^31 - 1 and below 2^31 truncates into range.
    if (!(value > -2147483649.0) || !(value < 2147483648.0)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

} // namespace game::BattleArithmetic
