#pragma once

namespace game {

// The game-time arithmetic shared by the timed waits.
struct QxWaitTime {
    // Every timed wait lasts at least this long, so that it ends in a later frame.
    static constexpr double MinimumSeconds = 0.01;
    // Game time now + the larger of `seconds` and the minimum.
    static double ExpireTime(float seconds);
};

} // namespace game
