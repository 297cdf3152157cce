/*
 * Keeps one process-wide clock that beginFrame advances and the other methods read or adjust.
 * Values stay constant between beginFrame calls, so code within a frame sees the same time.
 */
#include "engine/Time.h"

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
};

Clock& clock() {
    static Clock instance;
    return instance;
}

} // namespace

float Time::deltaTime() { return clock().deltaTime; }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
double Time::time() { return clock().time; }
double Time::realtimeSinceStartup() { return clock().realtime; }
float Time::timeScale() { return clock().timeScale; }

void Time::setTimeScale(float scale) {
    // A negative or non-finite scale would run game time backwards or poison it.
    clock().timeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

std::int64_t Time::frameCount() { return clock().frameCount; }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }

void Time::setFixedDeltaTime(float seconds) {
    // A bad step is ignored and the earlier one stays, so the fixed step is always above zero.
    if (std::isfinite(seconds) && seconds > 0.0f) clock().fixedDeltaTime = seconds;
}

int Time::targetFrameRate() { return clock().targetFrameRate; }

void Time::setTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are all stored as -1.
    clock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

std::uint32_t Time::tickCount() {
    // Milliseconds go through 64 bits first, so the count wraps to 0 after about 49.7 days.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(clock().realtime * 1000.0));
}

void Time::beginFrame(double unscaledSeconds) {
    Clock& c = clock();
    // A bad duration becomes a frame of zero length, which still counts in frameCount.
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0) unscaledSeconds = 0.0;
    c.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.realtime += unscaledSeconds;
    // Game time follows the scale while realtime does not: 0.02 s at scale 0.5 adds 0.01 here.
    c.time += c.deltaTime;
    ++c.frameCount;
}

void Time::reset() { clock() = Clock{}; }

} // namespace engine
