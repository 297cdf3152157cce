#pragma once

#include <chrono>
#include <cstdint>

namespace game {

// The battle's fixed-step clock. Battle actions advance only when it ticks,
// in steps of 1/16 s and at most once per engine frame, so every client and
// every replay runs the same sequence of action steps whatever its frame rate.
class BattleTime {
public:
    static constexpr float deltaTime = 0.0625f;

    // Starts the clock from zero; the first tick comes one step from now.
    static void Reset();
    // No ticks until Resume or Reset.
    static void Stop();
    // The next tick one step after now; time spent stopped is skipped.
    static void Resume();
    static bool IsRunning();

    // One engine frame: accumulates the frame's scaled time and reports
    // whether the clock ticked. A slow frame ticks once and the clock catches
    // up over the following frames.
    static bool Update();

    // The due time of the last tick: always frameCount x deltaTime after Reset.
    static float time();
    static void SetTime(float value);
    static std::int32_t frameCount();
    static void SetFrameCount(std::int32_t value);
    static std::chrono::duration<double> Duration();

private:
    static float realTime_;
    static float nextTime_;
    static float time_;
    static std::int32_t frameCount_;
};

} // namespace game
