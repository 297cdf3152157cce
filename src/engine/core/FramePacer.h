#pragma once

#include <chrono>

namespace engine {

// Keeps a windowed main loop at the target frame rate: told when a frame is
// about to begin, it says how long to wait first. Frames keep a steady
// cadence; a loop that fell behind by more than a frame starts a new cadence
// instead of rushing frames to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Frames per second; 0 or less: no pacing (as fast as possible).
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return framesPerSecond_; }
    // How long to wait at `now` before beginning the next frame.
    Clock::duration WaitBeforeFrame(Clock::time_point now);

private:
    int framesPerSecond_ = 30;
    bool started_ = false;
    Clock::time_point due_{};
};

} // namespace engine
