/*
 * Checks how the static engine clock advances per frame and treats bad input, resetting it around
 * each test because its state is shared.
 */
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::reset(); }
    void TearDown() override { engine::Time::reset(); }
};

TEST_F(TimeTest, GameTimeFollowsTheTimeScaleWhileRealTimeDoesNot) {
    engine::Time::beginFrame(0.1);
    engine::Time::setTimeScale(0.5f);
    // Only this second frame is scaled: 0.1 + 0.1 * 0.5 = 0.15 of game time, against 0.2 of real
    // time or 200 ticks.
    engine::Time::beginFrame(0.1);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(engine::Time::time(), 0.15, 1e-6);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.2, 1e-9);
    EXPECT_EQ(engine::Time::frameCount(), 2);
    EXPECT_EQ(engine::Time::tickCount(), 200u);
}

TEST_F(TimeTest, RejectsClockValuesThatWouldRunTimeBackwards) {
    engine::Time::setTimeScale(-2.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Time::beginFrame(-1.0);
    EXPECT_EQ(engine::Time::realtimeSinceStartup(), 0.0);
    // A zero step is refused and 0.02 stays, whereas the negative scale above became 0.
    engine::Time::setFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

} // namespace
