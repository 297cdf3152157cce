#include "battle/board/BattleArithmetic.h"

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

} // namespace game::BattleArithmetic
