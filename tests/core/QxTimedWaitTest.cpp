/*
 * These tests drive timed and conditional waits with a hand-stepped game clock, either through an
 * executor running a coroutine or by calling a wait's Step directly. Step answers true while the
 * wait goes on and false once it has ended. The clock is shared by the whole process, so the
 * fixture resets it around each test.
 */
#include "core/QxCoroutine.h"
#include "core/QxCoroutineExecuter.h"
#include "core/QxWaitForCondition.h"
#include "core/QxWaitForSeconds.h"
#include "core/Task.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using game::QxCoroutine;
using game::QxWaitForCondition;
using game::QxWaitForSeconds;
using game::Task;

class QxTimedWaitTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }

    // Begins a frame of `seconds` and steps the executor in it; answers whether
    // the watched routine went on in that frame.
    bool Frame(double seconds) {
        // The clock has to move before the executor steps, because a wait compares its end with
        // the time of the current frame.
        engine::Time::BeginFrame(seconds);
        const bool before = resumed;
        executor.Update();
        // True only for the frame in which the flag flips; a routine that went on earlier gives
        // false.
        return resumed && !before;
    }

    game::QxCoroutineExecuter executor;
    bool resumed = false;
};

Task coWaitSeconds(float seconds, bool& resumed) {
    co_yield QxWaitForSeconds(seconds);
    resumed = true;
}

TEST_F(QxTimedWaitTest, AWaitEndsInTheFirstFrameWhoseGameTimeReachedItsEnd) {
    engine::Time::BeginFrame(0.25);
    executor / coWaitSeconds(1.0f, resumed);
    executor.Update();
    EXPECT_FALSE(resumed);
    // The wait was made at the first frame's time, so four more frames of 0.25 s make up its 1.0
    // s, and only the fourth ends it.
    EXPECT_FALSE(Frame(0.25));
    EXPECT_FALSE(Frame(0.25));
    EXPECT_FALSE(Frame(0.25));
    EXPECT_TRUE(Frame(0.25));
}

TEST_F(QxTimedWaitTest, ZeroAndNegativeWaitsLastUntilGameTimeHasMovedOnByAHundredthOfASecond) {
    for (float seconds : {0.0f, -3.0f}) {
        engine::Time::Reset();
        resumed = false;
        executor / coWaitSeconds(seconds, resumed);
        executor.Update();
        EXPECT_FALSE(resumed) << seconds;
        EXPECT_FALSE(Frame(0.004)) << seconds;
        // 0.004 s is below the hundredth, while 0.004 + 0.008 = 0.012 s is past it.
        EXPECT_TRUE(Frame(0.008)) << seconds;
    }
}

TEST_F(QxTimedWaitTest, WaitsStandStillWhileTheTimeScaleIsZero) {
    executor / coWaitSeconds(0.5f, resumed);
    executor.Update();
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(Frame(1.0));
    engine::Time::SetTimeScale(2.0f);
    // The hundred frames at scale 0 added nothing, so the whole 0.5 s is still due: 0.25 s at
    // scale 2 covers it exactly.
    EXPECT_TRUE(Frame(0.25));
}

TEST_F(QxTimedWaitTest, TheClockOfAWaitStartsWhenItIsMadeNotWhenItIsFirstStepped) {
    auto wait = std::make_shared<QxWaitForSeconds>(1.0f);
    testing_support::stepFrames(4, 0.25);
    EXPECT_FALSE(wait->Step());
}

TEST_F(QxTimedWaitTest, AConditionAlreadyMetEndsTheWaitInTheFrameItWasYieldedWithTrue) {
    auto wait = std::make_shared<QxWaitForCondition>([] { return true; }, 5.0f);
    auto routine = [](std::shared_ptr<QxWaitForCondition> wait, bool& resumed) -> Task {
        co_yield wait;
        // The flag takes the wait's result, so it turns true only if the routine went on and the
        // condition was met.
        resumed = QxCoroutine::GetResult<bool>(wait);
    };
    executor / routine(wait, resumed);
    executor.Update();
    EXPECT_TRUE(resumed);
}

TEST_F(QxTimedWaitTest, AConditionWaitTimesOutWithFalse) {
    auto wait = std::make_shared<QxWaitForCondition>([] { return false; }, 0.5f);
    EXPECT_TRUE(wait->Step());
    engine::Time::BeginFrame(0.25);
    EXPECT_TRUE(wait->Step());
    engine::Time::BeginFrame(0.25);
    EXPECT_FALSE(wait->Step());
    // The second argument is the opposite of the expected result, so the false cannot be that
    // argument handed back.
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(wait, true));
}

TEST_F(QxTimedWaitTest, AConditionMetInTheStepInWhichTheTimeRunsOutCountsAsMet) {
    bool met = false;
    auto wait = std::make_shared<QxWaitForCondition>([&met] { return met; }, 0.5f);
    EXPECT_TRUE(wait->Step());
    engine::Time::BeginFrame(1.0);
    // At 1.0 s the 0.5 s limit has passed as well, so this step finds both reasons to end.
    met = true;
    EXPECT_FALSE(wait->Step());
    EXPECT_TRUE(QxCoroutine::GetResult<bool>(wait));
}

TEST_F(QxTimedWaitTest, AnEndedConditionWaitKeepsItsResult) {
    bool met = false;
    auto wait = std::make_shared<QxWaitForCondition>([&met] { return met; }, 0.5f);
    engine::Time::BeginFrame(1.0);
    EXPECT_FALSE(wait->Step());
    met = true;
    EXPECT_FALSE(wait->Step());
    EXPECT_FALSE(QxCoroutine::GetResult<bool>(wait, true));
}

} // namespace
