/*
 * Records from a virtual microphone whose samples the test supplies through Feed, so no hardware
 * is needed. Start returns the clip being recorded into, and Feed moves the write position that
 * GetPosition reports. Devices and authorization are static state, so TearDown resets both for the
 * next test.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Microphone;

class MicrophoneTest : public ::testing::Test {
protected:
    void SetUp() override { Microphone::AddVirtualDevice(device); }
    void TearDown() override {
        Microphone::RemoveVirtualDevices();
        Microphone::SetAuthorization(true);
    }
    const std::string device = "Test microphone";
};

TEST_F(MicrophoneTest, VirtualDevicesAreListedAndRecordIntoALoopingClip) {
    const auto devices = Microphone::Devices();
    EXPECT_NE(std::find(devices.begin(), devices.end(), device), devices.end());
    auto clip = Microphone::Start(device, true, 1, 8000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), 8000);
    EXPECT_TRUE(Microphone::IsRecording(device));
    std::vector<float> slice(6000, 0.25f);
    Microphone::Feed(device, slice);
    EXPECT_EQ(Microphone::GetPosition(device), 6000);
    std::fill(slice.begin(), slice.end(), -0.5f);
    // The second 6000 samples fill 6000 to 7999 and go on over 0 to 3999, so the position is 12000
    // - 8000 = 4000. Index 3999 is then the newest sample and 4000 the oldest one left.
    Microphone::Feed(device, slice);
    EXPECT_EQ(Microphone::GetPosition(device), 4000) << "the write position wraps round the one-second clip";
    float sample = 0;
    clip->GetData({&sample, 1}, 3999);
    EXPECT_FLOAT_EQ(sample, -0.5f);
    clip->GetData({&sample, 1}, 4000);
    EXPECT_FLOAT_EQ(sample, 0.25f);
    Microphone::End(device);
    EXPECT_FALSE(Microphone::IsRecording(device));
}

TEST_F(MicrophoneTest, AClipThatDoesNotLoopStopsRecordingWhenFull) {
    auto clip = Microphone::Start(device, false, 1, 1000);
    ASSERT_TRUE(clip);
    Microphone::Feed(device, std::vector<float>(1500, 1.0f));
    // Of the 1500 samples 1000 fit; recording ends there and the position goes back to 0.
    EXPECT_EQ(Microphone::GetPosition(device), 0);
    EXPECT_FALSE(Microphone::IsRecording(device));
}

TEST_F(MicrophoneTest, RefusedPermissionAndBadArgumentsGiveNoClip) {
    Microphone::SetAuthorization(false);
    EXPECT_FALSE(Microphone::Start(device, true, 1, 16000));
    Microphone::SetAuthorization(true);
    // With permission back, the refusals come from the arguments: a length of zero seconds, then a
    // rate of 10 Hz.
    EXPECT_FALSE(Microphone::Start(device, true, 0, 16000));
    EXPECT_FALSE(Microphone::Start(device, true, 1, 10));
    // Starting from -1 shows that the call really writes the zeros.
    int min = -1, max = -1;
    Microphone::GetDeviceCaps(device, min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 0);
}

} // namespace
