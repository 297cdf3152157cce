#pragma once

namespace engine {

// The device's wall clock, apart from the frame clocks of engine::Time.
struct EpochTime {
    EpochTime() = delete;

    // Seconds since 1970-01-01 00:00:00 UTC by the device's clock, with
    // fractions. It follows the device: it can jump when the user or the
    // network sets the clock.
    static double Current();
};

} // namespace engine
