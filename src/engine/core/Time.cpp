/*
 * Keeps all clock values in one shared Clock, which BeginFrame advances and the other functions
 * read or adjust.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {

struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 30;
    bool inFixedStep = false;
};

// Built on first use, so the clock is ready even when called during static initialisation.
Clock& clock() {
    static Clock instance;
    return instance;
}

} // namespace

float Time::DeltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
float Time::UnscaledDeltaTime() { return clock().unscaledDeltaTime; }
double Time::GameTime() { return clock().time; }
double Time::RealtimeSinceStartup() { return clock().realtime; }
float Time::TimeScale() { return clock().timeScale; }

void Time::SetTimeScale(float scale) {
    // A negative or non-finite scale would run game time backwards or poison it.
    clock().timeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

std::int64_t Time::FrameCount() { return clock().frameCount; }
float Time::FixedDeltaTime() { return clock().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
    // An invalid length leaves the old one in place, so the fixed step stays positive and finite.
    if (std::isfinite(seconds) && seconds > 0.0f) clock().fixedDeltaTime = seconds;
}

int Time::TargetFrameRate() { return clock().targetFrameRate; }

void Time::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are both stored as -1.
    clock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

std::uint32_t Time::TickCount() {
    // Goes through 64 bits because converting a double too large for 32 bits directly is
    // undefined; the second cast wraps, after about 49.7 days.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(clock().realtime * 1000.0));
}

// A frame of 0.1 s at scale 0.5 adds 0.1 to real time and 0.05 to game time. Invalid durations
// count as 0 but still add a frame.
void Time::BeginFrame(double unscaledSeconds) {
    Clock& c = clock();
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0) unscaledSeconds = 0.0;
    c.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.realtime += unscaledSeconds;
    c.time += c.deltaTime;
    ++c.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep) { clock().inFixedStep = inFixedStep; }
bool Time::InFixedStep() { return clock().inFixedStep; }

// Also restores the default time scale, fixed step and target frame rate.
void Time::Reset() { clock() = Clock{}; }

} // namespace engine
