#pragma once

#include <cstdint>

namespace game {

// The deadline of a team's hero phase on the device's millisecond tick
// counter. A running deadline is always odd, so that 0 can stand for "no
// timer" even when the counter happens to pass 0; differences are taken in
// 32-bit signed arithmetic, so a wrap of the counter does no harm. The
// phase machine sets it, the phase-end check and the battle screen read it.
class TurnTimer {
public:
    // What the remaining time reads as when there is none to show.
    static constexpr int NoLimitSeconds = 999;
    static constexpr int NotInHeroPhase = -1;
    // Every deadline is rounded up by just under a second, so that the
    // shown whole seconds start at the full limit.
    static constexpr std::int32_t RoundUpMs = 998;
    // A rope-burned team (nobody touched the board last turn) gets this.
    static constexpr std::int32_t RopeBurnMs = 10 * 1000 + RoundUpMs;
    // Left to the partner once a player of the team has ended the turn.
    static constexpr std::int32_t PartnerMs = 30 * 1000 + RoundUpMs;

    // The hero timer at the phase's start: none when the stage has no time
    // limit, else the limit, or the rope-burn time.
    void StartHeroTimer(std::uint32_t now, int stageTimeSeconds, bool ropeBurned);
    // The partner timer: a partner ended the turn while no deadline ran.
    void StartPartnerTimer(std::uint32_t now, bool ropeBurned);
    void SetTurnRemainSeconds(std::uint32_t now, int seconds);
    void Clear() { syncTick_ = 0; }

    bool IsRunning() const { return syncTick_ != 0; }
    // The stored deadline; 0 when no timer runs.
    std::uint32_t Deadline() const { return syncTick_; }

    // Whole seconds left as the phase-end check and the screen read them:
    // 999 for a watcher or a tutorial and when no timer runs, -1 outside
    // the hero phases (Hero and HeroAfterTurn), 0 once the deadline has
    // passed.
    int GetTurnRemainSeconds(std::uint32_t now, bool watcherOrTutorial, bool inHeroPhase) const;
    // As above with fractions; its hero phase is Hero alone.
    float GetTurnRemainSecondsF(std::uint32_t now, bool watcherOrTutorial, bool inHero) const;

private:
    void SetDeadline(std::uint32_t now, std::int32_t milliseconds);
    std::int32_t MillisecondsLeft(std::uint32_t now) const;

    std::uint32_t syncTick_ = 0;
};

} // namespace game
