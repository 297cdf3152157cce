/*
 * Drives the static Gyroscope through its support and enable switches and Feed, then checks
 * Current. A fed reading gets through only when the device is supported and the switch is on;
 * otherwise Current stays at no motion with gravity (0, -1, 0).
 */
#include "engine/sensors/Gyroscope.h"

#include <gtest/gtest.h>

namespace {

using engine::Gyroscope;

class GyroscopeTest : public ::testing::Test {
protected:
    // The state is static and outlives the fixture, so without this the support flags of one test
    // would leak into the next.
    void TearDown() override { Gyroscope::Reset(); }
};

TEST_F(GyroscopeTest, ADesktopWithoutSensorsReadsZeroAndGravityDown) {
    Gyroscope::SetSupported(false, false);
    Gyroscope::SetEnabled(true);
    Gyroscope::Reading shake;
    shake.userAcceleration = {3, 0, 0};
    Gyroscope::Feed(shake);
    EXPECT_FALSE(Gyroscope::SystemSupported());
    EXPECT_EQ(Gyroscope::Current().userAcceleration, glm::vec3(0.0f));
    EXPECT_EQ(Gyroscope::Current().gravity, glm::vec3(0, -1, 0));
}

TEST_F(GyroscopeTest, FedReadingsArriveOnlyWhileEnabledOnASupportedDevice) {
    Gyroscope::SetSupported(true, true);
    Gyroscope::Reading tilt;
    tilt.gravity = {0, 0, -1};
    tilt.rotationRate = {0.5f, 0, 0};
    Gyroscope::Feed(tilt);
    EXPECT_EQ(Gyroscope::Current().gravity, glm::vec3(0, -1, 0)) << "disabled";
    Gyroscope::SetEnabled(true);
    Gyroscope::Feed(tilt);
    EXPECT_EQ(Gyroscope::Current().gravity, glm::vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(Gyroscope::Current().rotationRate.x, 0.5f);
    EXPECT_TRUE(Gyroscope::AccelerometerSupported());
}

} // namespace
