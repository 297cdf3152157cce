/*
 * Drives the engine clock frame by frame and checks the times it reports. The clock is static
 * state shared by the tests of a process, so the fixture resets it before and after each one.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }
};

TEST_F(TimeTest, GameTimeFollowsTheTimeScaleWhileRealTimeDoesNot) {
    engine::Time::BeginFrame(0.1);
    engine::Time::SetTimeScale(0.5f);
    engine::Time::BeginFrame(0.1);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.1f);
    // 0.1 s at scale 1 plus 0.1 s at scale 0.5. The 200 ticks below are milliseconds of real time,
    // so the scale does not touch them.
    EXPECT_NEAR(engine::Time::GameTime(), 0.15, 1e-6);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 0.2, 1e-9);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
    EXPECT_EQ(engine::Time::TickCount(), 200u);
}

TEST_F(TimeTest, RejectsClockValuesThatWouldRunTimeBackwards) {
    engine::Time::SetTimeScale(-2.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::Time::BeginFrame(-1.0);
    EXPECT_EQ(engine::Time::RealtimeSinceStartup(), 0.0);
    engine::Time::SetFixedDeltaTime(0.0f);
    // The refused zero leaves the value that was there after Reset.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
}

} // namespace
