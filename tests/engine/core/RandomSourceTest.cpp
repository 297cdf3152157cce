/*
 * Checks that the generator repeats exactly for a given seed and that its ranges and distribution
 * hold. The seeds are fixed, so even the statistical test gives the same result on each run.
 */
#include "engine/core/RandomSource.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace {

using engine::RandomSource;

TEST(RandomSourceTest, TheSameSeedGivesTheSameSequenceOnEveryBuild) {
    RandomSource a(1);
    RandomSource b(1);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextUInt(), b.NextUInt());
    // Recorded once; a change of the generator, of its seeding or a compiler
    // difference shows up here.
    RandomSource pinned(1);
    EXPECT_EQ(pinned.NextUInt(), 1695105466u);
    EXPECT_EQ(pinned.NextUInt(), 1423115009u);
    EXPECT_EQ(pinned.NextUInt(), 634581793u);
    RandomSource zero(0);
    EXPECT_EQ(zero.NextUInt(), 3737715805u) << "a zero seed still gives a working generator";
    RandomSource reseeded(2);
    // Seeding again must drop all earlier state, so the first value equals that of a generator
    // built with seed 1.
    reseeded.Seed(1);
    EXPECT_EQ(reseeded.NextUInt(), 1695105466u);
}

TEST(RandomSourceTest, RangesStayInsideTheirBounds) {
    RandomSource random(7);
    for (int i = 0; i < 10000; ++i) {
        // The upper bound is exclusive: the possible values run from -3 to 3.
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        const float f = random.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        ASSERT_LT(glm::length(random.InsideUnitCircle()), 1.0f);
        ASSERT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
    }
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    // The width of this range, 4294967295, does not fit in an int, so computing it in signed
    // arithmetic would overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomSourceTest, EveryValueOfASmallRangeComesUpAboutEquallyOften) {
    RandomSource random(99);
    std::array<int, 6> counts{};
    constexpr int Draws = 60000;
    for (int i = 0; i < Draws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 6))];
    for (int count : counts) {
        // Each value is expected 60000 / 6 = 10000 times, so counts from 9501 to 10499 pass.
        EXPECT_GT(count, Draws / 6 - 500);
        EXPECT_LT(count, Draws / 6 + 500);
    }
}

} // namespace
