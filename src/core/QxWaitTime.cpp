#include "core/QxWaitTime.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

double QxWaitTime::ExpireTime(float seconds) {
    // NaN would make the wait end never (or at once); treat it as no wait.
    const double wanted = std::isnan(seconds) ? 0.0 : static_cast<double>(seconds);
    return engine::Time::GameTime() + std::max(wanted, MinimumSeconds);
}

} // namespace game
