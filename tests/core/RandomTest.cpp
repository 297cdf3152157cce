/*
 * These tests pin the generator to exact numbers, because equal seeds and equal calls must give
 * equal values. A step computes state * 214013 + 2531011 in 32 bits, and the output is bits 16 to
 * 30 of the new state. Ranged draws reduce that output by a modulo.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::QxRandom {
namespace {

// Takes the generator by value, so drawing here leaves the caller's one where it was.
std::vector<int> Draws(Random random, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Next());
    }
    return values;
}

TEST(Random, SeedsYieldTheirFixedSequences)
{
    EXPECT_EQ(Draws(Random(1), 6), (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724}));
    EXPECT_EQ(Draws(Random(0), 3), (std::vector<int>{38, 7719, 21238}));
    Random dice(12345);
    // The first step from 12345 gives state 2644521496, whose output is 7584, and 7584 % 6 = 0.
    EXPECT_EQ(dice.Next(6), 0);
    EXPECT_EQ(dice.Next(6), 0);
    EXPECT_EQ(dice.Next(6), 1);
}

TEST(Random, TheLowestSeedActsAsZeroAndNegativeSeedsStepIn32Bits)
{
    // The two seeds differ in the top bit alone. The odd multiplier keeps that difference in the
    // top bit, which the output leaves out.
    EXPECT_EQ(Draws(Random(-2147483648), 3), Draws(Random(0), 3));
    Random negative(-1);
    EXPECT_EQ(negative.State(), -1);
    // (-1 * 214013 + 2531011) mod 2^32 = 2316998 = 0x00235AC6
    EXPECT_EQ(negative.Next(), 0x0023);
    EXPECT_EQ(negative.State(), 0x00235AC6);
}

TEST(Random, EmptyRangesGiveTheirLowerEndWithoutStepping)
{
    Random random(7);
    const Random untouched(7);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-5), 0);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(10, 3), 10);
    // The difference is taken in 32 bits: this one wraps to a negative number.
    EXPECT_EQ(random.Next(-2000000000, 2000000000), -2000000000);
    EXPECT_EQ(random.State(), untouched.State());
    EXPECT_EQ(random.Next(), Random(7).Next());
}

TEST(Random, RangesAddTheRawOutputModuloTheDifference)
{
    Random a(1);
    Random b(1);
    // With seed 1 the raw output is 41, so this gives 100 + 41 % 10 = 101.
    EXPECT_EQ(a.Next(100, 110), 100 + b.Next() % 10);
    EXPECT_EQ(a.Next(-3, 3), -3 + b.Next() % 6);
    // Wrapping difference that is positive: min + offset wraps as well.
    EXPECT_EQ(a.Next(2000000000, -2000000000),
              static_cast<int>(2000000000u + static_cast<unsigned>(b.Next()) % 294967296u));
}

TEST(Random, ABoundAboveTheOutputRangeNeverReachesIt)
{
    Random random(99);
    for (int i = 0; i < 20000; ++i) {
        // Raw outputs end at 32767, so the modulo by 100000 changes nothing.
        const int value = random.Next(100000);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 32768);
    }
}

TEST(Random, SameSeedAndSameCallsGiveTheSameValues)
{
    Random a(424242);
    Random b(424242);
    for (int i = 0; i < 100; ++i) {
        switch (i % 3) {
        case 0: ASSERT_EQ(a.Next(), b.Next()); break;
        // The bounds in this case and the next are positive for the values of i that reach them,
        // so no range is empty.
        case 1: ASSERT_EQ(a.Next(i), b.Next(i)); break;
        default: ASSERT_EQ(a.Next(-i, i * 2), b.Next(-i, i * 2)); break;
        }
    }
}

TEST(Random, TheSharedGeneratorStaysInItsRanges)
{
    for (int i = 0; i < 1000; ++i) {
        const int value = Random::Randrange(1, 128);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 128);
        ASSERT_EQ(Random::Randint(0), 0);
    }
}

} // namespace
} // namespace game::QxRandom
