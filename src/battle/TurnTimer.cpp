/*
 * Keeps one tick value, from which both readers work out the time left in a hero phase. The
 * current tick is passed in and must come from the same counter the deadline was set with.
 */
#include "battle/TurnTimer.h"

namespace game {

// The odd bit adds at most 1 ms, so a round-up of 998 still stays below a full second: 60 s set at
// tick 1000 gives 61998, stored as 61999, and the 60999 ms left read as 60.
void TurnTimer::SetDeadline(std::uint32_t now, std::int32_t milliseconds)
{
    // Unsigned sums wrap as the device counter does.
    syncTick_ = (now + static_cast<std::uint32_t>(milliseconds)) | 1u;
}

void TurnTimer::StartHeroTimer(std::uint32_t now, int stageTimeSeconds, bool ropeBurned)
{
    // No limit wins over the rope burn.
    if (stageTimeSeconds == 0) {
        syncTick_ = 0;
        return;
    }
    SetDeadline(now, ropeBurned ? RopeBurnMs : stageTimeSeconds * 1000 + RoundUpMs);
}

void TurnTimer::StartPartnerTimer(std::uint32_t now, bool ropeBurned)
{
    SetDeadline(now, ropeBurned ? RopeBurnMs : PartnerMs);
}

void TurnTimer::SetTurnRemainSeconds(std::uint32_t now, int seconds)
{
    SetDeadline(now, seconds * 1000 + RoundUpMs);
}

std::int32_t TurnTimer::MillisecondsLeft(std::uint32_t now) const
{
    return static_cast<std::int32_t>(syncTick_ - now);
}

int TurnTimer::GetTurnRemainSeconds(std::uint32_t now, bool watcherOrTutorial, bool inHeroPhase) const
{
    if (watcherOrTutorial)
        return NoLimitSeconds;
    if (!inHeroPhase)
        return NotInHeroPhase;
    if (!IsRunning())
        return NoLimitSeconds;
    // The last 999 ms already read as 0, where the float version still gives 0.999.
    const std::int32_t left = MillisecondsLeft(now);
    return left < 1 ? 0 : left / 1000;
}

float TurnTimer::GetTurnRemainSecondsF(std::uint32_t now, bool watcherOrTutorial, bool inHero) const
{
    if (watcherOrTutorial)
        return static_cast<float>(NoLimitSeconds);
    if (!inHero)
        return static_cast<float>(NotInHeroPhase);
    if (!IsRunning())
        return static_cast<float>(NoLimitSeconds);
    const std::int32_t left = MillisecondsLeft(now);
    return left < 1 ? 0.0f : static_cast<float>(left) / 1000.0f;
}

} // namespace game
