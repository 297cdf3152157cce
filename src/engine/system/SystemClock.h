#pragma once

#include <cstdint>

namespace engine {

// The operating system's clocks, apart from the frame clocks of engine::Time
// (which stand still until the main loop steps them).
class SystemClock {
public:
    // Milliseconds since the system started, wrapping in 32 bits like a
    // phone's uptime counter. Differs from one start of the game to the next,
    // which is what seeds that must not repeat rely on.
    static std::int32_t TickCount();
    // Seconds since 1970-01-01 00:00:00 UTC by the device's clock, with fractions.
    static double EpochSeconds();
};

} // namespace engine
