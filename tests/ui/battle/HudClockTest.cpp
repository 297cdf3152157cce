// The clock rules of the battle HUD: closing bars, colours, the explosion
// latch, the countdown of the last turns, sudden death and the turn-state.

#include "rules/board/BattleSceneServices.h"
#include "ui/battle/hud/HudClock.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace HudClock;

// Checks the pure clock rules behind the battle HUD by feeding them plain numbers, with no scene,
// panel or engine running. Most rules are free functions whose result depends on the arguments
// alone, so their cases may stand in any order. Explosion is the exception: it remembers earlier
// calls, so its steps form one sequence. NextTurnState keeps nothing itself but takes the previous
// state as its first argument, which lets a test start from whichever state it needs.
TEST(HudClockTest, TheBarsFadeInDuringTheEleventhSecondAndCloseToOne)
{
    struct Case {
        float remain;
        bool running;
        float alpha;
        float value;
        bool tick;
    };
    // The rows fit a fade over the second from 11 to 10 (11 - 10.5 = 0.5) and a close from 10 down
    // to 1, whose midpoint 5.5 gives 0.5. At 1.0, at 999 and below zero all results are zero or
    // false.
    for (const Case& c : {Case{11.5f, false, 0.0f, 0.0f, false}, Case{10.5f, true, 0.5f, 0.0f, false},
                          Case{5.5f, true, 1.0f, 0.5f, true}, Case{1.0f, false, 0.0f, 0.0f, false},
                          Case{999.0f, false, 0.0f, 0.0f, false}, Case{-1.0f, false, 0.0f, 0.0f, false}}) {
        SCOPED_TRACE(c.remain);
        const Bars bars = BarsAt(c.remain);
        EXPECT_EQ(bars.running, c.running);
        EXPECT_FLOAT_EQ(bars.alpha, c.alpha);
        EXPECT_FLOAT_EQ(bars.value, c.value);
        EXPECT_EQ(bars.tick, c.tick);
    }
}

TEST(HudClockTest, SecondsTurnYellowAtNineAndRedAtThree)
{
    // Both sides of each threshold are tested: 10 against 9, and 4 against 3.
    EXPECT_EQ(ColourOf(10), SecondsColour::Green);
    EXPECT_EQ(ColourOf(9), SecondsColour::Yellow);
    EXPECT_EQ(ColourOf(4), SecondsColour::Yellow);
    EXPECT_EQ(ColourOf(3), SecondsColour::Red);
    EXPECT_EQ(ColourOf(0), SecondsColour::Red);
}

TEST(HudClockTest, TheExplosionPlaysOncePerTimedTurnAndOnlyInTheHeroPhase)
{
    Explosion explosion;
    // The refused call must not use up the latch, or the next line would fail.
    EXPECT_FALSE(explosion.Step(0, false, false)) << "not in the hero phase";
    EXPECT_TRUE(explosion.Step(0, true, false));
    EXPECT_FALSE(explosion.Step(0, true, false)) << "once";
    // A reading of 999 neither fires nor re-arms, so the 0 after it stays silent. The reading of 1
    // re-arms without firing.
    EXPECT_FALSE(explosion.Step(999, true, false)) << "a watcher's or a lesson's clock";
    EXPECT_FALSE(explosion.Step(0, true, false));
    EXPECT_FALSE(explosion.Step(1, true, false)) << "a new timed turn re-arms it";
    EXPECT_TRUE(explosion.Step(0, true, false));
    // A fresh object has its latch unused, so the refusal can come only from the third argument.
    Explosion busy;
    EXPECT_FALSE(busy.Step(0, true, true)) << "already playing";
}

TEST(HudClockTest, ThePvpCountdownRunsFiveToOneBeforeSuddenDeathAndNamesNoSpriteBelowOne)
{
    struct Case {
        int subTurn;
        int limit;
        bool longMatch;
        std::optional<int> number;
        bool hide;
    };
    // In long matches the number is limit - 9 - subTurn: 30 - 9 - 16 = 5. Otherwise it is limit +
    // 1 - subTurn: 20 + 1 - 15 = 6. Before the countdown there is no number and hide stays false;
    // after it hide turns true.
    for (const Case& c : {
             Case{15, 30, true, std::nullopt, false}, Case{16, 30, true, 5, false}, Case{20, 30, true, 1, false},
             Case{21, 30, true, std::nullopt, true}, Case{6, 20, true, 5, false}, Case{10, 20, true, 1, false},
             // The sprites stop at 1: later turns under limit 20 hide it.
             Case{11, 20, true, std::nullopt, true}, Case{20, 20, true, std::nullopt, true},
             Case{14, 20, false, std::nullopt, false}, Case{15, 20, false, 6, false}, Case{20, 20, false, 1, false},
             Case{21, 20, false, std::nullopt, true}}) {
        SCOPED_TRACE(testing::Message() << c.subTurn << " of " << c.limit << (c.longMatch ? " pvp" : ""));
        const CountDown countDown = CountDownAt(c.subTurn, c.limit, c.longMatch);
        EXPECT_EQ(countDown.number, c.number);
        EXPECT_EQ(countDown.hide, c.hide);
    }
}

TEST(HudClockTest, SuddenDeathShowsItsBannerAtTwentyOneAndItsEffectFromThenOn)
{
    // The third argument says whether the effect is already shown. While it is not, start stays
    // true on later turns, but banner belongs to turn 21 alone.
    EXPECT_FALSE(SuddenDeathAt(20, true, false).start);
    EXPECT_TRUE(SuddenDeathAt(21, true, false).start);
    EXPECT_TRUE(SuddenDeathAt(21, true, false).banner);
    EXPECT_TRUE(SuddenDeathAt(22, true, false).start);
    EXPECT_FALSE(SuddenDeathAt(22, true, false).banner);
    EXPECT_FALSE(SuddenDeathAt(22, true, true).start) << "nothing while the effect is shown";
    EXPECT_FALSE(SuddenDeathAt(25, false, false).start) << "only in PvP and adventure matches";
}

TEST(HudClockTest, TheTurnStateFollowsThePhaseAndEndsAtFourWhenEveryHeroIsDone)
{
    auto facts = [](int phase, bool myTurn = true) {
        TurnFacts f;
        f.myTurn = myTurn;
        f.phase = phase;
        // Forty seconds keeps these facts clear of the late rule, which gives state 4 at 10
        // seconds below.
        f.remainSeconds = 40;
        return f;
    };
    constexpr int Hero = static_cast<int>(PhaseState::Hero);
    EXPECT_EQ(NextTurnState(0, facts(Hero, false)), 1);
    EXPECT_EQ(NextTurnState(3, facts(static_cast<int>(PhaseState::HeroAfterTurn))), 1);
    EXPECT_EQ(NextTurnState(1, facts(static_cast<int>(PhaseState::Minion))), 2);
    EXPECT_EQ(NextTurnState(2, facts(static_cast<int>(PhaseState::HeroBeforeTurn))), 3);
    EXPECT_EQ(NextTurnState(3, facts(Hero)), 3);
    TurnFacts done = facts(Hero);
    done.allHeroesDone = true;
    EXPECT_EQ(NextTurnState(3, done), 4);
    done.boardBusy = true;
    EXPECT_EQ(NextTurnState(3, done), 3) << "not while the board still plays";
    TurnFacts late = facts(Hero);
    late.remainSeconds = 10;
    EXPECT_EQ(NextTurnState(3, late), 4);
    // The same facts leave state 3 at 3 above, so the 4 here comes from the previous state.
    EXPECT_EQ(NextTurnState(4, facts(Hero)), 4) << "four lasts until the turn passes";
    TurnFacts lost = facts(Hero);
    lost.lost = true;
    EXPECT_EQ(NextTurnState(3, lost), 2);
    TurnFacts lesson = facts(Hero);
    lesson.tutorialEndTurnRed = true;
    EXPECT_EQ(NextTurnState(3, lesson), 4);
}

} // namespace
} // namespace game
