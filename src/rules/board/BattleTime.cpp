/*
 * Compares accumulated frame time with the due time of the next tick. Reset, Stop and Resume only
 * move that due time or zero the counters, and Update does the ticking.
 */
#include "rules/board/BattleTime.h"

#include <limits>

#include "engine/core/Time.h"

namespace game {

namespace {
// As a due time this lies beyond realTime_, so Update reports no tick while realTime_ still grows.
constexpr float kStopped = std::numeric_limits<float>::max();
}

float BattleTime::realTime_ = 0.0f;
float BattleTime::nextTime_ = kStopped;
float BattleTime::time_ = 0.0f;
std::int32_t BattleTime::frameCount_ = 0;

void BattleTime::Reset()
{
    realTime_ = 0.0f;
    time_ = 0.0f;
    frameCount_ = 0;
    nextTime_ = deltaTime;
}

void BattleTime::Stop()
{
    nextTime_ = kStopped;
}

void BattleTime::Resume()
{
    nextTime_ = realTime_ + deltaTime;
}

bool BattleTime::IsRunning()
{
    return nextTime_ != kStopped;
}

bool BattleTime::Update()
{
    realTime_ += engine::Time::DeltaTime();
    if (nextTime_ > realTime_) {
        return false;
    }
    // After Reset, a 0.2 s frame ticks for 0.0625; the next frame ticks for 0.125, however short
    // it is.
    time_ = nextTime_;
    nextTime_ += deltaTime;
    frameCount_ += 1;
    return true;
}

float BattleTime::time()
{
    return time_;
}

void BattleTime::SetTime(float value)
{
    time_ = value;
}

std::int32_t BattleTime::frameCount()
{
    return frameCount_;
}

void BattleTime::SetFrameCount(std::int32_t value)
{
    frameCount_ = value;
}

std::chrono::duration<double> BattleTime::Duration()
{
    return std::chrono::duration<double>(time_);
}

} // namespace game
