/*
 * Checks a battle clock that moves in fixed steps of 0.0625 s while the engine's time moves in
 * frames of any length. Each frame advances the engine's time and then calls Update, which gives
 * at most one tick, so a long frame is made up for over later frames. The clock is shared by the
 * whole program, so each test starts by setting the engine's time back and stopping it.
 */
#include <gtest/gtest.h>

#include "rules/board/BattleTime.h"
#include "engine/core/Time.h"
#include "support/TestSupport.h"

namespace game {
namespace {

class BattleTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Time::Reset();
        BattleTime::Stop();
    }

    // Frames until the clock ticks, or -1 when it does not within `limit`.
    static int FramesUntilTick(double seconds, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            testing_support::stepFrames(1, seconds);
            if (BattleTime::Update()) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(BattleTimeTest, FirstTickComesOnTheFourthFrameOfTwentyMilliseconds)
{
    // Three frames make 0.06 s, just short of a step; the fourth makes 0.08 s.
    BattleTime::Reset();
    EXPECT_EQ(FramesUntilTick(0.02, 10), 4);
    EXPECT_EQ(BattleTime::time(), 0.0625f);
    EXPECT_EQ(BattleTime::frameCount(), 1);
}

TEST_F(BattleTimeTest, ASlowFrameTicksOnceAndTheClockCatchesUpOneTickPerFrame)
{
    BattleTime::Reset();
    testing_support::stepFrames(1, 0.5);
    EXPECT_TRUE(BattleTime::Update());
    EXPECT_EQ(BattleTime::frameCount(), 1);

    // 0.5 s holds 8 steps; each 0.01 s frame adds one tick until time passes real time.
    int ticks = 0;
    for (int frame = 0; frame < 20; ++frame) {
        testing_support::stepFrames(1, 0.01);
        ticks += BattleTime::Update() ? 1 : 0;
    }
    EXPECT_EQ(BattleTime::frameCount(), 1 + ticks);
    EXPECT_EQ(BattleTime::time(), static_cast<float>(BattleTime::frameCount()) * BattleTime::deltaTime);
    // Real time is now 0.7 s, which holds 11 whole steps, so the clock can stand at 0.6875 s at
    // most.
    EXPECT_LE(BattleTime::time(), 0.5f + 20 * 0.01f);
    EXPECT_GE(ticks, 8);
}

TEST_F(BattleTimeTest, StoppedClockSkipsTheStoppedTimeOnResume)
{
    EXPECT_FALSE(BattleTime::IsRunning());
    BattleTime::Reset();
    EXPECT_TRUE(BattleTime::IsRunning());
    ASSERT_EQ(FramesUntilTick(0.0625, 1), 1);

    BattleTime::Stop();
    EXPECT_FALSE(BattleTime::IsRunning());
    EXPECT_EQ(FramesUntilTick(0.1, 10), -1);
    EXPECT_EQ(BattleTime::frameCount(), 1);
    EXPECT_EQ(BattleTime::time(), 0.0625f);

    BattleTime::Resume();
    // The second spent stopped is not made up for: two frames of 0.03125 s are needed to fill one
    // new step.
    EXPECT_EQ(FramesUntilTick(0.03125, 10), 2);
    EXPECT_EQ(BattleTime::frameCount(), 2);
}

TEST_F(BattleTimeTest, TimeIsExactlyTheTickCountTimesTheStep)
{
    BattleTime::Reset();
    for (int frame = 0; frame < 1000; ++frame) {
        testing_support::stepFrames(1, 1.0 / 60.0);
        BattleTime::Update();
    }
    // 1000 frames make about 16.7 s, or some 266 steps. 0.0625 is a power of two, so the product
    // is exact in float and can be compared for equality.
    EXPECT_GT(BattleTime::frameCount(), 200);
    EXPECT_EQ(BattleTime::time(), static_cast<float>(BattleTime::frameCount()) * 0.0625f);
    EXPECT_EQ(BattleTime::Duration().count(), static_cast<double>(BattleTime::time()));
}

} // namespace
} // namespace game
