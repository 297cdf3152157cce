/*
 * Checks shakes, punches and delayed calls by stepping a manager through fixed times and watching
 * a captured vector or counter. A shake is made repeatable either by a seed of its own or by
 * seeding the shared random source. That source lives outside the manager, so its state carries
 * over from one shake to the next. Periods and step lengths are chosen together, so the expected
 * counts hold only for these steps.
 */
#include "engine/core/RandomSource.h"
#include "engine/tween/TweenManager.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::TweenManager;

TEST(Shake, SwingsWithinItsStrengthFadesToZeroAndEndsAtItsStart) {
    TweenManager tweens;
    glm::vec3 p(10.0f, 20.0f, 0.0f);
    tweens.Shake([&] { return p; }, [&](const glm::vec3& v) { p = v; }, 1.0f, glm::vec3(8.0f, 8.0f, 0.0f), 20)
        ->SetSeed(1234);
    float earlyPeak = 0.0f, latePeak = 0.0f;
    for (int frame = 1; frame <= 100; ++frame) {
        tweens.Update(0.01f, 0.01f);
        // The swing is the length of the whole offset. A strength of 8 on both x and y still
        // allows only 8 in total, not the 11.3 that two full axes would give; the factor 1.0001
        // leaves room for rounding.
        const float swing = glm::length(p - glm::vec3(10.0f, 20.0f, 0.0f));
        EXPECT_LE(swing, 8.0f * 1.0001f);
        EXPECT_EQ(p.z, 0.0f) << "no strength on z, no motion on z";
        // The early peak covers the first 0.2 s and the late one the last 0.1 s, so comparing them
        // shows the fading.
        if (frame <= 20) earlyPeak = std::max(earlyPeak, swing);
        if (frame > 90) latePeak = std::max(latePeak, swing);
    }
    EXPECT_GT(earlyPeak, 4.0f);
    EXPECT_LT(latePeak, earlyPeak * 0.2f);
    EXPECT_EQ(p, glm::vec3(10.0f, 20.0f, 0.0f));
}

TEST(Shake, TheSameSeedShakesTheSameWay) {
    std::vector<glm::vec3> runs[2];
    // Each run has a new manager and vector, so the seed is the only thing the two runs share. The
    // paths are compared exactly, without a tolerance.
    for (auto& run : runs) {
        TweenManager tweens;
        glm::vec3 p(0.0f);
        tweens.Shake([&] { return p; }, [&](const glm::vec3& v) { p = v; }, 0.5f, glm::vec3(3.0f))->SetSeed(7);
        for (int i = 0; i < 10; ++i) {
            tweens.Update(0.05f, 0.05f);
            run.push_back(p);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// A shake without a seed of its own takes one from the engine's look source:
// a run that seeds the source shakes the same way each time, and two shakes
// of one run differ.
TEST(Shake, AnUnseededShakeFollowsTheEnginesLookSource) {
    auto shake = [] {
        TweenManager tweens;
        glm::vec3 p(0.0f);
        tweens.Shake([&] { return p; }, [&](const glm::vec3& v) { p = v; }, 0.5f, glm::vec3(3.0f));
        std::vector<glm::vec3> path;
        for (int i = 0; i < 10; ++i) {
            tweens.Update(0.05f, 0.05f);
            path.push_back(p);
        }
        return path;
    };
    // Seeding again puts the source back to the same point, so the third shake repeats the first.
    // The second shake runs without a new seed and draws further along the source, so it differs.
    engine::RandomSource::Shared().Seed(99);
    const auto first = shake();
    const auto second = shake();
    engine::RandomSource::Shared().Seed(99);
    EXPECT_EQ(shake(), first);
    EXPECT_NE(second, first);
}

TEST(Punch, ReachesThePunchFirstAndSpringsBackToTheStart) {
    TweenManager tweens;
    glm::vec3 s(1.0f);
    auto punch = tweens.Punch([&] { return s; }, [&](const glm::vec3& v) { s = v; }, 1.0f, glm::vec3(0.5f), 4, 0.5f);
    // A step of zero starts the punch without using up time, so the offsets can be read and the
    // later 0.25 s and 0.75 s still add up to the full second.
    tweens.Update(0.0f, 0.0f);
    ASSERT_EQ(punch->Offsets().size(), 5u);
    EXPECT_EQ(punch->Offsets()[1], glm::vec3(0.5f));
    EXPECT_LT(punch->Offsets()[2].x, 0.0f) << "swings back past the start";
    tweens.Update(0.25f, 0.25f);
    // The first swing adds the whole punch to the start: 1.0 + 0.5 = 1.5, reached after a quarter
    // of the duration.
    EXPECT_FLOAT_EQ(s.x, 1.5f);
    tweens.Update(0.75f, 0.75f);
    EXPECT_EQ(s, glm::vec3(1.0f));
}

TEST(DelayedCall, RunsOnceAfterItsDelay) {
    TweenManager tweens;
    int calls = 0;
    tweens.Call(0.5f, [&] { ++calls; });
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(calls, 0);
    // The two steps add up to exactly 0.5 s, so the call runs when its delay is reached, not only
    // once it is passed.
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(calls, 1);
    tweens.Update(5.0f, 5.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(DelayedCall, ARepeatingCallCountsEveryPeriodUntilKilledById) {
    TweenManager tweens;
    int calls = 0, other = 0;
    tweens.Call(0.5f, [&] { ++calls; }, 42, true);
    tweens.Call(10.0f, [&] { ++other; }, 43);
    tweens.Update(1.6f, 1.6f);  // three periods in one long frame
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(tweens.Kill(42), 1);
    // Another second would hold two more periods, so an unchanged count shows that the kill took
    // effect.
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(calls, 3);
    // Only 2.6 of its 10 seconds have passed, so the call cannot have run by itself.
    EXPECT_EQ(tweens.Complete(43), 1) << "completing a one-shot call runs it now";
    EXPECT_EQ(other, 1);
}

} // namespace
