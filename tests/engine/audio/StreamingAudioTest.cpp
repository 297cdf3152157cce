/*
 * Covers sound that changes while it plays: clips mixed live from their current samples, streaming
 * sources, virtual microphones and saving a clip as WAV. MixStreaming is called directly with a
 * cursor that the caller keeps between calls, so its output and the cursor's movement can be
 * checked sample by sample. The microphone test changes static device state and puts it back at
 * its end.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(StreamingAudioTest, MixesTheSamplesTheClipHoldsNow)
{
    auto clip = AudioClip::Create("VoiceChat", 8, 1, 8000);
    // Four device frames of two channels each, stored interleaved.
    std::vector<std::int16_t> out(2 * 4);
    std::vector<float> scratch;
    double cursor = 0.0;
    // At twice the clip's rate, each clip sample lasts two device frames.
    AudioSystem::MixStreaming(*clip, cursor, 16000, 2, out.data(), 4, scratch);
    EXPECT_EQ(out, std::vector<std::int16_t>(8, 0));
    // Four frames at 8000/16000 clip samples per frame move the cursor by 2.
    EXPECT_DOUBLE_EQ(cursor, 2.0);
    // Written while it plays: the next mix hears it.
    clip->SetData(std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}, 2);
    AudioSystem::MixStreaming(*clip, cursor, 16000, 2, out.data(), 4, scratch);
    // The frames read positions 2, 2.5, 3 and 3.5, where halves are interpolated: 0.5, 0.75, 1 and
    // 0.75. Times 32767 and cut to whole numbers this gives 16383, 24575, 32767 and 24575, each
    // written to both channels.
    EXPECT_EQ(out, (std::vector<std::int16_t>{16383, 16383, 24575, 24575, 32767, 32767, 24575, 24575}));
    // Round the clip's end and back to its start.
    cursor = 7.0;
    clip->SetData(std::vector<float>{-1.0f}, 0);
    AudioSystem::MixStreaming(*clip, cursor, 8000, 1, out.data(), 2, scratch);
    // At equal rates the two frames read indexes 7 and 0. The cursor goes from 7 to 9, which wraps
    // to 1 in the eight-sample clip.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], -32767);
    EXPECT_DOUBLE_EQ(cursor, 1.0);
}

TEST(StreamingAudioTest, AStreamingSourcePlaysOnTheNullDevice)
{
    Engine engine;
    auto* source = GameObject::Create("Voice")->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("VoiceChat", 1600, 1, 16000);
    source->loop = true;
    source->streaming = true;
    // Streaming channels are counted from outside and compared with the number before Play, so
    // channels already in use do not upset the test.
    auto streamingChannels = [] {
        int count = 0;
        for (int channel = 1; channel <= 32; ++channel)
            count += AudioSystem::Get().IsEffectStreaming(channel) ? 1 : 0;
        return count;
    };
    const int before = streamingChannels();
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(streamingChannels(), before + 1);
    AudioSystem::Get().Update(0.15f);
    EXPECT_NEAR(source->Time(), 0.05f, 1e-5f);  // looped round the 0.1 s clip
    source->Stop();
    EXPECT_EQ(streamingChannels(), before);
}

TEST(StreamingAudioTest, VirtualMicrophonesReportTheirRates)
{
    Microphone::AddVirtualDevice("mic48", 8000, 48000);
    Microphone::AddVirtualDevice("plain");
    int lowest = -1, highest = -1;
    Microphone::GetDeviceCaps("mic48", lowest, highest);
    EXPECT_EQ(lowest, 8000);
    EXPECT_EQ(highest, 48000);
    Microphone::GetDeviceCaps("plain", lowest, highest);
    // A device added without rates reports zero for both limits.
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 0);
    // Real microphones of the machine would make the device list unpredictable, so they are shut
    // out before it is compared as a whole.
    Microphone::SetVirtualDevicesOnly(true);
    EXPECT_EQ(Microphone::Devices(), (std::vector<std::string>{"mic48", "plain"}));
    ASSERT_TRUE(Microphone::Start("plain", true, 1, 44100));
    // Removing a device that is recording also ends its recording.
    Microphone::RemoveVirtualDevice("plain");
    EXPECT_FALSE(Microphone::IsRecording("plain"));
    EXPECT_EQ(Microphone::Devices(), (std::vector<std::string>{"mic48"}));
    EXPECT_FALSE(Microphone::Start("real-one", true, 1, 44100));
    Microphone::SetVirtualDevicesOnly(false);
    Microphone::RemoveVirtualDevices();
}

TEST(StreamingAudioTest, SavesAClipAsWav)
{
    testing_support::TempDir dir;
    auto clip = AudioClip::Create("tone", 4, 1, 16000);
    clip->SetData(std::vector<float>{0.0f, 0.5f, -0.5f, 1.0f}, 0);
    // The second argument limits the file to the first three of the four samples.
    ASSERT_TRUE(clip->SaveWav(dir.path() / "tone.wav", 3));
    // No ".part" file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "tone.wav.part"));
    const auto loaded = AudioClip::Load(dir.path() / "tone.wav");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Frequency(), 16000);
    ASSERT_EQ(loaded->Samples(), 3);
    EXPECT_NEAR(loaded->Data()[1], 0.5f, 1e-3f);
    EXPECT_NEAR(loaded->Data()[2], -0.5f, 1e-3f);
    // The target's folder does not exist, so saving reports failure.
    EXPECT_FALSE(clip->SaveWav(dir.path() / "missing" / "tone.wav"));
}

} // namespace
} // namespace engine
