/*
 * Feeds the timer invented millisecond ticks, so no real time passes. Starting it stores a
 * deadline of the given seconds plus 998 ms with the lowest bit set, and the queries count down
 * from it to the tick they are given.
 */
#include "battle/TurnTimer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace game {
namespace {

// Names for the two bool arguments of the queries: whether a watcher asks, and whether the hero
// phase is on.
constexpr bool Player = false;
constexpr bool InHero = true;

TEST(TurnTimer, AStageLimitOfSixtySecondsEndsSixtyPointNineNineEightSecondsOnOdd)
{
    TurnTimer timer;
    timer.StartHeroTimer(100000, 60, false);
    // 100000 + 60998 is 160998, and the set bit makes it 160999. At the start 60999 ms remain and
    // read as 60; at + 59999 exactly 1000 remain and read as 1.
    EXPECT_EQ(timer.Deadline(), (100000u + 60998u) | 1u);
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000, Player, InHero), 60);
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000 + 60998, Player, InHero), 0);
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000 + 59999, Player, InHero), 1);
}

TEST(TurnTimer, DeadlinesAreAlwaysOdd)
{
    TurnTimer timer;
    timer.StartHeroTimer(2, 60, false); // 2 + 60998 is even
    EXPECT_EQ(timer.Deadline(), 61001u);
    timer.StartHeroTimer(3, 60, false);
    // 3 + 60998 is already odd and stays as it is, so both starts end on the same tick.
    EXPECT_EQ(timer.Deadline(), 61001u);
}

TEST(TurnTimer, ARopeBurnedTeamGetsTenSeconds)
{
    TurnTimer timer;
    timer.StartHeroTimer(100000, 60, true);
    EXPECT_EQ(timer.Deadline(), (100000u + 10998u) | 1u);
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000, Player, InHero), 10);
}

TEST(TurnTimer, NoStageLimitShowsNoTimerUntilAPartnerEndsTheTurn)
{
    TurnTimer timer;
    timer.StartHeroTimer(100000, 0, false);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000, Player, InHero), TurnTimer::NoLimitSeconds);

    // Takes no stage limit: it runs 30 seconds, or 10 with the flag set, and a second call
    // replaces the first deadline.
    timer.StartPartnerTimer(100000, false);
    EXPECT_EQ(timer.Deadline(), (100000u + 30998u) | 1u);
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000, Player, InHero), 30);
    timer.StartPartnerTimer(100000, true);
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000, Player, InHero), 10);
}

TEST(TurnTimer, ARopeBurnedTeamStillGetsNoTimerWithoutAStageLimit)
{
    TurnTimer timer;
    timer.StartHeroTimer(100000, 0, true);
    EXPECT_FALSE(timer.IsRunning());
}

TEST(TurnTimer, WatchersTutorialsAndOtherPhasesReadFixedValues)
{
    TurnTimer timer;
    timer.StartHeroTimer(100000, 60, false);
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000, true, InHero), TurnTimer::NoLimitSeconds);
    EXPECT_EQ(timer.GetTurnRemainSeconds(100000, Player, false), TurnTimer::NotInHeroPhase);
    EXPECT_FLOAT_EQ(timer.GetTurnRemainSecondsF(100000, Player, false), -1.0f);
    EXPECT_FLOAT_EQ(timer.GetTurnRemainSecondsF(100000, true, InHero), 999.0f);
    // The float query keeps the fraction, 160999 - 100500 = 60499 ms. Past the deadline it stops
    // at 0, so it can't be mistaken for the -1 of other phases.
    EXPECT_FLOAT_EQ(timer.GetTurnRemainSecondsF(100000 + 500, Player, InHero), 60.499f);
    EXPECT_FLOAT_EQ(timer.GetTurnRemainSecondsF(100000 + 70000, Player, InHero), 0.0f);
}

TEST(TurnTimer, AWrapOfTheTickCounterDoesNoHarm)
{
    TurnTimer timer;
    // The deadline wraps round to 55997, yet unsigned subtraction still gives 60998 ms. At now +
    // 61000 it is 2 ms past and must read 0, not a huge difference.
    const std::uint32_t now = 0xFFFFFFFFu - 5000u;
    timer.StartHeroTimer(now, 60, false);
    EXPECT_TRUE(timer.IsRunning()) << "the deadline lies past the wrap";
    EXPECT_LT(timer.Deadline(), now);
    EXPECT_EQ(timer.GetTurnRemainSeconds(now, Player, InHero), 60);
    EXPECT_EQ(timer.GetTurnRemainSeconds(now + 30000u, Player, InHero), 30);
    EXPECT_EQ(timer.GetTurnRemainSeconds(now + 61000u, Player, InHero), 0);
}

TEST(TurnTimer, TheSetterAddsTheRoundingToo)
{
    TurnTimer timer;
    timer.SetTurnRemainSeconds(1000, 5);
    EXPECT_EQ(timer.Deadline(), (1000u + 5998u) | 1u);
    timer.Clear();
    EXPECT_FALSE(timer.IsRunning());
}

} // namespace
} // namespace game
