#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks, advanced once per frame by the main loop (or by a test
// that steps frames itself).
//
// - Game time: frame time scaled by the time scale.
// - Real time: unscaled seconds since the application started.
// - The device tick count: milliseconds, wrapping like a phone's uptime counter.
class Time {
public:
    // Scaled seconds of the current frame.
    static float deltaTime();
    // Unscaled seconds of the current frame.
    static float unscaledDeltaTime();
    // Scaled seconds since start (sum of deltaTime).
    static double time();
    // Unscaled seconds since start.
    static double realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    // Frames begun since start; the first frame is frame 1.
    static std::int64_t frameCount();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    // Milliseconds since start as the device reports them.
    static std::uint32_t tickCount();

    // Main-loop side: begins a frame that lasted `unscaledSeconds` of real time.
    static void beginFrame(double unscaledSeconds);
    // Back to the state at start (tests, and a restart of the main loop).
    static void reset();
};

} // namespace engine
