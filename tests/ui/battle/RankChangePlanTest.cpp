// The steps of the rank page worked out from a result: bars, stars and
// grades, and what a reply below 0 or out of all bounds becomes.

#include "battle/BattleSubPram.h"
#include "ui/battle/result/RankChangePlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Kind = RankChangePlan::Kind;

// A gain of 0 also gets winType 2, so the cases without points run as wins rather than losses.
BattleSubPram Ranked(int oldrank, int newrank, int oldScore, int addScore)
{
    BattleSubPram param;
    param.winType = addScore >= 0 ? 2 : 1;
    param.oldrank = oldrank;
    param.newrank = newrank;
    param.oldScore = oldScore;
    param.addScore = addScore;
    return param;
}

// One letter a step: B bar (w: it waits), S star (+ rising, - falling), G grade.
std::string Shape(const RankChangePlan& plan)
{
    // The text leaves out from, to and playsCards, so a test that cares about a bar's range reads
    // the queue as well. The number after a star is its step.score, the rank it reaches.
    std::string shape;
    for (const RankChangePlan::Step& step : plan.queue) {
        if (!shape.empty())
            shape += ' ';
        switch (step.kind) {
        case Kind::Bar:
            shape += step.waits ? "B" : "b";
            break;
        case Kind::Star:
            shape += std::string(step.rising ? "S+" : "S-") + std::to_string(step.score);
            break;
        case Kind::Grade:
            shape += std::string(step.rising ? "G+" : "G-") + std::to_string(step.grade);
            break;
        }
    }
    return shape;
}

// A bar holds 20 points: 710 % 20 = 10 stands at 0.5 and 735 % 20 = 15 ends at 0.75. The gain
// crosses 720, so the first bar runs full, the star rises, and the second bar starts again from 0.
TEST(RankChangePlanTest, AGainFillsTheBarAroundOneStarStep)
{
    const RankChangePlan plan = RankChangePlan::Of(Ranked(10, 11, 710, 25));
    EXPECT_EQ(Shape(plan), "B S+11 B");
    EXPECT_FLOAT_EQ(plan.queue[0].from, 0.5f);
    EXPECT_FLOAT_EQ(plan.queue[0].to, 1.0f);
    EXPECT_FALSE(plan.queue[0].playsCards);
    EXPECT_FLOAT_EQ(plan.queue[2].from, 0.0f);
    EXPECT_FLOAT_EQ(plan.queue[2].to, 0.75f);
    EXPECT_TRUE(plan.queue[2].playsCards) << "the last bar starts the cards";
    EXPECT_EQ(plan.pointsFrom, 710);
    EXPECT_EQ(plan.pointsTo, 735);
    EXPECT_FLOAT_EQ(plan.counterSeconds, 2.0f);
    EXPECT_EQ(plan.oldStars, 2);
    EXPECT_TRUE(plan.warnings.empty());
}

// The mirror of the gain: 710 - 25 = 685 drops below 700, so the first bar runs down to 0 and the
// next starts full. 685 % 20 = 5 leaves it at 0.25.
TEST(RankChangePlanTest, ALossEmptiesTheBarAroundOneFallingStar)
{
    const RankChangePlan plan = RankChangePlan::Of(Ranked(10, 9, 710, -25));
    EXPECT_EQ(Shape(plan), "B S-9 B");
    EXPECT_FLOAT_EQ(plan.queue[0].from, 0.5f);
    EXPECT_FLOAT_EQ(plan.queue[0].to, 0.0f);
    EXPECT_FLOAT_EQ(plan.queue[2].from, 1.0f);
    EXPECT_FLOAT_EQ(plan.queue[2].to, 0.25f);
}

// 700 % 20 = 0, so the bar is already empty and its first step has no distance to run. It stays in
// the queue, but the falling star need not wait for it.
TEST(RankChangePlanTest, ALossFromABarBoundaryDoesNotWaitForItsFirstBar)
{
    const RankChangePlan plan = RankChangePlan::Of(Ranked(10, 9, 700, -20));
    EXPECT_EQ(Shape(plan), "b S-9 B");
}

TEST(RankChangePlanTest, NoChangePlaysTheCardsAtOnce)
{
    const RankChangePlan plan = RankChangePlan::Of(Ranked(10, 10, 710, 0));
    EXPECT_TRUE(plan.queue.empty());
    EXPECT_TRUE(plan.cardsAtOnce);
}

// 705 % 20 = 5 and 710 % 20 = 10 lie in the same bar, so no star comes between. The single bar is
// also the last one and therefore starts the cards.
TEST(RankChangePlanTest, AChangeWithinOneBarMovesTheBarFromWhereItStands)
{
    const RankChangePlan plan = RankChangePlan::Of(Ranked(10, 10, 705, 5));
    // Stops here on a wrong shape, since queue[0] must not be read from an empty queue.
    ASSERT_EQ(Shape(plan), "B");
    EXPECT_FLOAT_EQ(plan.queue[0].from, 0.25f);
    EXPECT_FLOAT_EQ(plan.queue[0].to, 0.5f);
    EXPECT_TRUE(plan.queue[0].playsCards);
}

// Stars follow the ranks and bars follow the points. A rank that moves from 10 to 11 with 0 points
// therefore gives a star and no bar.
TEST(RankChangePlanTest, ScoresThatMoveWithoutPointsRunStarsButNoBars)
{
    const RankChangePlan plan = RankChangePlan::Of(Ranked(10, 11, 710, 0));
    EXPECT_EQ(Shape(plan), "S+11");
    EXPECT_FALSE(plan.cardsAtOnce) << "no step plays the cards";
}

// The grade step comes after the star that crosses the border at rank 20 and before the last bar,
// in both directions.
TEST(RankChangePlanTest, AGradeChangePlaysOnceWithTheNewGrade)
{
    const RankChangePlan up = RankChangePlan::Of(Ranked(19, 20, 890, 20));
    EXPECT_EQ(Shape(up), "B S+20 G+0 B");
    const RankChangePlan down = RankChangePlan::Of(Ranked(20, 19, 900, -20));
    EXPECT_EQ(Shape(down), "b S-19 G-1 B");
}

// The number in a grade step is not newGrade itself: here newGrade is 5 and the step reads 4. 55 /
// 20 gives 2 steps, which take three bars: the rest of the first, one full, and one ending at 2535
// % 20 = 15 points.
TEST(RankChangePlanTest, TheTopGradeCountsBarsByPointsAndShowsNoStars)
{
    const RankChangePlan plan = RankChangePlan::Of(Ranked(99, 101, 2490, 45));
    EXPECT_EQ(plan.newGrade, 5);
    EXPECT_EQ(plan.steps, (10 + 45) / 20);
    EXPECT_EQ(Shape(plan), "B G+4 B B");
}

TEST(RankChangePlanTest, ValuesBelowZeroCountAsZeroAndWildRepliesAreCut)
{
    // With the ranks and points held at 0 nothing is left to move, so the cards play at once
    // although addScore is -10.
    const RankChangePlan low = RankChangePlan::Of(Ranked(-3, -3, -40, -10));
    EXPECT_EQ(low.oldGrade, 0);
    EXPECT_EQ(low.pointsFrom, 0);
    EXPECT_EQ(low.pointsTo, 0);
    EXPECT_EQ(low.warnings.size(), 4u);
    EXPECT_TRUE(low.cardsAtOnce);

    // 90 ranks, or 1800 / 20 points, would both ask for 90 steps. The cut to MaxSteps leaves one
    // warning for the whole plan, not one for each step dropped.
    const RankChangePlan wild = RankChangePlan::Of(Ranked(0, 90, 500, 1800));
    EXPECT_EQ(wild.steps, RankChangePlan::MaxSteps);
    EXPECT_EQ(wild.warnings.size(), 1u);
    for (const RankChangePlan::Step& step : wild.queue) {
        if (step.kind == Kind::Grade) {
            EXPECT_LE(step.grade, 5);
        }
    }
}

// The index is grade * 5 + (4 - level), so levels count down within a grade: grade 2 at level 2
// gives 10 + 2 = 12, and grade 5 at level 0 gives the highest index here, 29.
TEST(RankChangePlanTest, LevelObjectsAreIndexedByGradeAndLevel)
{
    EXPECT_EQ(RankChangePlan::LevelIndex(0, 4), 0);
    EXPECT_EQ(RankChangePlan::LevelIndex(2, 2), 12);
    EXPECT_EQ(RankChangePlan::LevelIndex(5, 0), 29);
}

} // namespace
} // namespace game
