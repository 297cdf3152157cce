/*
 * The tests drive a recorder through virtual microphones and check what it reads, keeps and sends.
 * A typical test adds a device, builds the recorder with MakeRecorder and calls
 * CheckMicrophoneAvailable, which is enough to start recording. FeedFrames then hands in sound and
 * steps the engine, whose frames bring the sound to SliceRead and, while transmitting, to
 * NewSample. Microphones, panels and the recorder's instance are reached through static functions,
 * so what a test leaves in them can reach the next one.
 */
#include "voice/VoiceChatRecorder.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Input.h"
#include "support/LogCapture.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "voice/VoiceTestWorld.h"
#include "voice/VoiceTone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using namespace voice_testing;
using ::testing::Contains;
using ::testing::EndsWith;

class VoiceChatRecorderTest : public VoiceTestWorld {
protected:
    // Collects the transmitted packets.
    void Listen()
    {
        // Call this after MakeRecorder: the recorder pointer is null until then.
        recorder->NewSample.Add([this](const VoiceChatPacket& packet) { packets.push_back(packet); });
    }

    std::vector<VoiceChatPacket> packets;
    testing_support::LogCapture log;
};

TEST_F(VoiceChatRecorderTest, A48kMicrophoneGivesSlicesOf1920ResampledTo640)
{
    engine::Microphone::AddVirtualDevice("mic48", 8000, 48000);
    MakeRecorder();
    recorder->CheckMicrophoneAvailable();
    ASSERT_TRUE(recorder->IsRecording());
    EXPECT_EQ(recorder->Device(), "mic48");
    EXPECT_EQ(recorder->RecordFrequency(), 48000);
    // 1920 samples at 48,000 Hz are 40 ms, and so are the 640 samples at 16,000 Hz that are kept
    // after resampling.
    EXPECT_EQ(recorder->RecordSampleSize(), 1920);
    std::vector<std::size_t> slices;
    recorder->SliceRead.Add([&](std::span<const float> slice) { slices.push_back(slice.size()); });
    FeedFrames("mic48", Tone(48000, 0.5), 48000);
    // Half a second is 24,000 samples, or 12 whole slices of 1920; asking for 10 leaves room for
    // sound not yet read when the last frame ends.
    ASSERT_GE(slices.size(), 10u);
    EXPECT_EQ(slices.front(), 1920u);
    // Only the last five slices are kept, however many were read, and they are kept resampled,
    // while SliceRead above sees them at the device's rate.
    ASSERT_EQ(recorder->PreviousSamples().Count(), 5);
    EXPECT_EQ(recorder->PreviousSamples().Data().front().size(), 640u);
}

TEST_F(VoiceChatRecorderTest, AMicrophoneWithoutRatesRecordsAt44100)
{
    engine::Microphone::AddVirtualDevice("mic");
    MakeRecorder();
    recorder->CheckMicrophoneAvailable();
    EXPECT_EQ(recorder->RecordFrequency(), 44100);
    EXPECT_EQ(recorder->RecordSampleSize(), 1764);
    ASSERT_TRUE(recorder->audioClip());
    // The clip holds one second of sound, so longer recordings wrap round in it.
    EXPECT_EQ(recorder->audioClip()->Samples(), 44100);
}

TEST_F(VoiceChatRecorderTest, EverySampleIsReadOnceAcrossClipWraps)
{
    // A-law at 8 kHz from 44,100 Hz: slices of 1,378, which do not divide the clip.
    engine::Microphone::AddVirtualDevice("mic");
    MakeRecorder(VoiceChatPreset::Alaw_8k);
    recorder->CheckMicrophoneAvailable();
    ASSERT_EQ(recorder->RecordSampleSize(), 1378);
    // The ramp is about 3.45 clips long, so reading passes the clip's end three times. 44,100 is
    // 32 slices of 1378 and 4 samples over, so a slice has to be joined from the end and the start
    // of the clip.
    std::vector<float> ramp(44100 * 3 + 20000);
    // Each value differs from its neighbours, so a sample lost, doubled or out of order breaks the
    // comparison at the end.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = float(i) / 1.0e6f;
    std::vector<float> read;
    recorder->SliceRead.Add([&](std::span<const float> slice) { read.insert(read.end(), slice.begin(), slice.end()); });
    FeedFrames("mic", ramp, 44100);
    // Further frames without new sound let the recorder catch up with what was fed last.
    Frame();
    Frame();
    // Only whole slices are read: 152,300 samples give 110 slices, 151,580 samples, and the last
    // 720 stay unread.
    ASSERT_EQ(read.size(), ramp.size() / 1378 * 1378);
    EXPECT_TRUE(std::equal(read.begin(), read.end(), ramp.begin()));
}

TEST_F(VoiceChatRecorderTest, PacketIdsCountOnlyTransmittedSlices)
{
    engine::Microphone::AddVirtualDevice("mic");
    MakeRecorder();
    recorder->SetNetworkId(OwnPlayer);
    Listen();
    recorder->CheckMicrophoneAvailable();
    int slices = 0;
    recorder->SliceRead.Add([&](std::span<const float>) { ++slices; });
    FeedFrames("mic", Tone(44100, 0.5), 44100);
    EXPECT_TRUE(packets.empty());
    // The count is taken before transmission starts, because the handler goes on counting
    // afterwards.
    const int untransmitted = slices;
    EXPECT_EQ(recorder->PreviousSamples().Count(), 5);
    EXPECT_EQ(recorder->LastPacketId(), 0u);

    recorder->StartTransmit();
    FeedFrames("mic", Tone(44100, 0.5), 44100);
    Frame();
    Frame();
    ASSERT_GE(packets.size(), 10u);
    for (std::size_t i = 0; i < packets.size(); ++i) {
        // The first packet has id 1, although slices were read before it: those did not use up any
        // ids.
        EXPECT_EQ(packets[i].PacketId, i + 1);
        EXPECT_EQ(packets[i].NetworkId, OwnPlayer);
        EXPECT_EQ(packets[i].Compression, VoiceChatCompression::Speex);
    }
    // A slice is 40 ms of sound: the second fed is 25 slices, sent or kept.
    EXPECT_EQ(int(packets.size()) + untransmitted, 25);
}

TEST_F(VoiceChatRecorderTest, RefusesWhatCannotBe)
{
    engine::Microphone::AddVirtualDevice("mic");
    MakeRecorder();
    recorder->CheckMicrophoneAvailable();
    // The check above has already started the recording, so a second start is refused.
    EXPECT_FALSE(recorder->StartRecording());
    EXPECT_FALSE(recorder->SetDevice("mic9"));
    // A refused device leaves the current one in place.
    EXPECT_EQ(recorder->Device(), "mic");
    EXPECT_TRUE(recorder->SetDevice(std::nullopt));
    EXPECT_TRUE(recorder->HasDefaultDevice());

    auto* second = engine::GameObject::Create("Second")->AddComponent<VoiceChatRecorder>();
    Frame();
    EXPECT_EQ(VoiceChatRecorder::Instance(), recorder);
    // The second recorder may be refused at once or be gone after the frame; both are accepted.
    EXPECT_TRUE(second == nullptr || engine::GameObject::FindObjectsOfType<VoiceChatRecorder>().size() == 1);
    // The refused recorder must not stop the microphone that the first one is using.
    EXPECT_TRUE(engine::Microphone::IsRecording("mic"));

    const auto errors = log.Lines(engine::LogType::Error);
    EXPECT_THAT(errors, Contains(EndsWith("Already recording")));
    EXPECT_THAT(errors, Contains(EndsWith("mic9 is not a valid microphone device")));
    EXPECT_THAT(errors, Contains(EndsWith("Only one instance of VoiceChatRecorder can exist")));
}

TEST_F(VoiceChatRecorderTest, TheKeysTransmit)
{
    engine::Microphone::AddVirtualDevice("mic");
    MakeRecorder();
    recorder->CheckMicrophoneAvailable();
    auto& input = engine.GetInput();
    // Released in a frame whose update is skipped, the toggle key still counts.
    for (int frame = 0; frame < 2; ++frame) {
        input.Push(engine::InputEvent::KeyDown(engine::KeyCode::O));
        Frame();
        input.Push(engine::InputEvent::KeyUp(engine::KeyCode::O));
        Frame();
        Frame();
        // O switches on one press and off on the next: the first pass ends transmitting, the
        // second does not.
        EXPECT_EQ(recorder->IsTransmitting(), frame == 0);
    }
    EXPECT_FALSE(recorder->IsTransmitting());
    // P transmits only while it is held down.
    input.Push(engine::InputEvent::KeyDown(engine::KeyCode::P));
    Frame();
    EXPECT_TRUE(recorder->IsTransmitting());
    input.Push(engine::InputEvent::KeyUp(engine::KeyCode::P));
    Frame();
    Frame();
    EXPECT_FALSE(recorder->IsTransmitting());
}

// A screen with a microphone switch, standing in for the battle and
// preparation screens.
class MicSwitchPanel final : public PanelBase, public IVoiceChatMicSwitch {
public:
    void SetMicToggle() override
    {
        ++refreshed;
        shown = VoiceChatRecorder::Instance() && VoiceChatRecorder::Instance()->IsTransmitting();
    }
    int refreshed = 0;
    // It starts as true, so that false in the test proves that a refresh has set it.
    bool shown = true;

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

TEST_F(VoiceChatRecorderTest, UnpluggingTheLastMicrophoneStopsEverything)
{
    PanelManager* panels = PanelManager::Instance();
    auto* battle = engine::GameObject::Create("Panel_battle_main")->AddComponent<MicSwitchPanel>();
    auto* prepare = engine::GameObject::Create("Panel_hero_prepare")->AddComponent<MicSwitchPanel>();
    panels->AddPanel("Panel_battle_main", battle);
    panels->AddPanel("Panel_hero_prepare", prepare);
    // The panel stays registered but inactive, to show that registration alone brings no refresh.
    prepare->GetGameObject().SetActive(false);

    engine::Microphone::AddVirtualDevice("mic");
    MakeRecorder();
    recorder->CheckMicrophoneAvailable();
    recorder->StartTransmit();
    Frame();
    Frame();
    engine::Microphone::RemoveVirtualDevice("mic");
    Frame();
    Frame();
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_FALSE(recorder->IsTransmitting());
    EXPECT_FALSE(recorder->audioClip());
    EXPECT_TRUE(recorder->HasDefaultDevice());
    EXPECT_FALSE(engine::Microphone::IsRecording("mic"));
    // The count covers the whole test: the unplugging refreshes the switch once, and the frame
    // after it does not repeat that.
    EXPECT_EQ(battle->refreshed, 1);
    EXPECT_FALSE(battle->shown);
    EXPECT_EQ(prepare->refreshed, 0);  // not shown: not refreshed
    // The fixture's destructor does this for PlayerGlobal only, so a test that uses the panel
    // manager does it itself.
    PanelManager::Untouch();
}

TEST_F(VoiceChatRecorderTest, TheMicrophoneEndsWithRecording)
{
    engine::Microphone::AddVirtualDevice("mic");
    MakeRecorder();
    recorder->CheckMicrophoneAvailable();
    ASSERT_TRUE(engine::Microphone::IsRecording("mic"));
    recorder->StopRecording();
    EXPECT_FALSE(engine::Microphone::IsRecording("mic"));
    EXPECT_FALSE(recorder->audioClip());

    // Stopping is not final: the same recorder can start again, which also gives the destruction
    // below a running microphone to end.
    EXPECT_TRUE(recorder->StartRecording());
    EXPECT_TRUE(engine::Microphone::IsRecording("mic"));
    engine::Object::Destroy(&recorder->GetGameObject());
    // The frame lets the destruction take effect before the checks.
    Frame();
    EXPECT_FALSE(engine::Microphone::IsRecording("mic"));
    EXPECT_EQ(VoiceChatRecorder::Instance(), nullptr);
}

TEST_F(VoiceChatRecorderTest, WithoutMicrophoneOrPermissionNothingRecords)
{
    MakeRecorder();
    recorder->CheckMicrophoneAvailable();
    EXPECT_TRUE(recorder->HasRequested());
    // The fixture has granted permission, yet without any device the recorder does not count as
    // authorized.
    EXPECT_FALSE(recorder->HasAuthorized());
    EXPECT_FALSE(recorder->IsRecording());

    engine::Microphone::AddVirtualDevice("mic");
    engine::Microphone::SetAuthorization(false);
    recorder->CheckMicrophoneAvailable();
    EXPECT_FALSE(recorder->IsRecording());
    // Granted later: the recorder takes the new answer, and recording can start.
    engine::Microphone::SetAuthorization(true);
    // No second check is made here: the frames alone bring the new answer to the recorder.
    Frame();
    Frame();
    EXPECT_TRUE(recorder->HasAuthorized());
}

} // namespace
} // namespace game
