/*
 * Derives each wait from due_, the moment the next frame may begin, which moves on by one interval
 * per frame.
 */
#include "engine/core/FramePacer.h"

namespace engine {

void FramePacer::SetTargetFrameRate(int framesPerSecond) {
    // Only a changed rate restarts the cadence; Engine::Run sets the rate before every frame.
    if (framesPerSecond != framesPerSecond_) started_ = false;
    framesPerSecond_ = framesPerSecond;
}

FramePacer::Clock::duration FramePacer::WaitBeforeFrame(Clock::time_point now) {
    if (framesPerSecond_ <= 0) return Clock::duration::zero();
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond_));
    if (!started_) {
        started_ = true;
        due_ = now + interval;
        return Clock::duration::zero();
    }
    if (now >= due_) {
        // At 50 frames per second the interval is 20 ms: a frame 5 ms late leaves the next due in
        // 15 ms, one 30 ms late in a full 20 ms.
        due_ = (now - due_ > interval) ? now + interval : due_ + interval;
        return Clock::duration::zero();
    }
    const auto wait = due_ - now;
    due_ += interval;
    return wait;
}

} // namespace engine
