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
    // Scaled seconds of the current frame; inside a fixed step (FixedUpdate)
    // the fixed step's length, so that code stepping by it reads one value.
    static float DeltaTime();
    // Unscaled seconds of the current frame.
    static float UnscaledDeltaTime();
    // Scaled seconds since start (sum of deltaTime).
    static double GameTime();
    // Unscaled seconds since start.
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Frames begun since start; the first frame is frame 1.
    static std::int64_t FrameCount();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Milliseconds since start as the device reports them.
    static std::uint32_t TickCount();

    // Main-loop side: begins a frame that lasted `unscaledSeconds` of real time.
    static void BeginFrame(double unscaledSeconds);
    // Main-loop side: brackets the fixed steps of a frame.
    static void SetInFixedStep(bool inFixedStep);
    static bool InFixedStep();
    // Back to the state at start (tests, and a restart of the main loop).
    static void Reset();
};

} // namespace engine
