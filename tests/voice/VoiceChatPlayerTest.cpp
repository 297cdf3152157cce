/*
 * Drives a voice player with hand-made packets and simulated frames, and watches what it decodes,
 * writes to its clip and plays. Packets wait in a buffer ordered by id; the tenth starts a spurt,
 * and from then on a new arrival releases the lowest id. A pause as long as ten packets releases
 * the rest. Playback starts half a packet after the first decode and ends when the received time
 * has been played. Under the fixture's A-law preset a packet holds 512 samples at 16384 Hz, or
 * 31.25 ms.
 */
#include "voice/VoiceChatPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "voice/VoiceChatUtils.h"
#include "voice/VoiceTestWorld.h"
#include "voice/VoiceTone.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace voice_testing;

class VoiceChatPlayerTest : public VoiceTestWorld {
protected:
    VoiceChatPlayerTest()
    {
        // The preset is set before the player's first frame, and the clip is then expected at
        // 16384 Hz.
        MakeRecorder(VoiceChatPreset::Alaw_16k);
        engine::GameObject* object = engine::GameObject::Create("VoiceChat_Player");
        object->AddComponent<engine::AudioSource>();
        player = object->AddComponent<VoiceChatPlayer>();
        Frame(0.01);  // the player starts
    }

    // Packet `id`: a slice of the tone whose first sample is `id` / 100.
    VoiceChatPacket Packet(std::uint64_t id)
    {
        std::vector<float> slice = Tone(16384, 512.0 / 16384.0);
        // The mark must survive A-law, whose error grows with the level. Up to 0.25 it stays below
        // 0.004, so rounding to hundredths restores the id; 0.28 would come back as about 0.273
        // and read as 27. Keep ids at 25 or less.
        slice[0] = float(id) / 100.0f;
        VoiceChatPacket packet = VoiceChatUtils::Compress(slice);
        packet.PacketId = id;
        packet.NetworkId = 77;
        return packet;
    }

    // The first sample of each decoded slice in the clip, as packet ids.
    std::vector<int> IdsInClip(std::size_t count)
    {
        std::vector<int> ids;
        for (std::size_t i = 0; i < count; ++i) {
            float first = 0.0f;
            player->Clip()->GetData(std::span(&first, 1), int(i * 512));
            ids.push_back(int(std::lround(first * 100.0f)));
        }
        return ids;
    }

    VoiceChatPlayer* player = nullptr;
};

TEST_F(VoiceChatPlayerTest, StartsWithALoopingStreamingClip)
{
    ASSERT_TRUE(player->Clip());
    EXPECT_EQ(player->Clip()->Name(), "VoiceChat");
    EXPECT_EQ(player->Clip()->Samples(), 10 * 16384);
    EXPECT_EQ(player->Clip()->Frequency(), 16384);
    EXPECT_TRUE(player->Output()->loop);
    EXPECT_TRUE(player->Output()->streaming);
}

TEST_F(VoiceChatPlayerTest, TenPacketsStartASpurtThenEachReleasesTheLowest)
{
    for (std::uint64_t id = 1; id <= 9; ++id)
        player->OnPlayerNewSample(Packet(id));
    EXPECT_EQ(player->DecodedCount(), 0u);
    player->OnPlayerNewSample(Packet(10));
    EXPECT_EQ(player->DecodedCount(), 1u);
    EXPECT_EQ(player->LastDecodedId(), 1u);
    player->OnPlayerNewSample(Packet(11));
    EXPECT_EQ(player->LastDecodedId(), 2u);
    // A duplicate is ignored; an older id than those played is still played in order.
    player->OnPlayerNewSample(Packet(11));
    EXPECT_EQ(player->DecodedCount(), 2u);
    EXPECT_EQ(player->BufferedCount(), 9u);
    // Nine packets are waiting, so this one makes ten again; as the lowest id it is released at
    // once, though a 1 was played before.
    player->OnPlayerNewSample(Packet(1));
    EXPECT_EQ(player->LastDecodedId(), 1u);
    player->OnPlayerNewSample(Packet(12));
    EXPECT_EQ(player->LastDecodedId(), 3u);
    EXPECT_EQ(IdsInClip(4), (std::vector<int>{1, 2, 1, 3}));
}

TEST_F(VoiceChatPlayerTest, TheEndOfASpurtPlaysOnceTheGapHasPassed)
{
    std::vector<int> written;
    player->SliceWritten.Add([&](std::span<const float> slice) { written.push_back(int(std::lround(slice[0] * 100.0f))); });
    for (std::uint64_t id : {3, 1, 2, 5, 4, 6, 7, 8, 9, 10, 12, 11})
        player->OnPlayerNewSample(Packet(id));
    // The arrivals of 10, 12 and 11 each find nine packets waiting and release 1, 2 and 3.
    EXPECT_EQ(player->DecodedCount(), 3u);
    // Less than 10 packets' time (0.31 s of 0.3125): the rest waits.
    for (int i = 0; i < 30; ++i)
        Frame(0.01);
    EXPECT_EQ(player->DecodedCount(), 3u);
    // With these two frames 0.32 s have passed, more than 0.3125, and the remaining nine are
    // released together.
    Frame(0.01);
    Frame(0.01);
    EXPECT_EQ(player->DecodedCount(), 12u);
    EXPECT_EQ(player->BufferedCount(), 0u);
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(VoiceChatPlayerTest, PlaysHalfAPacketAfterTheFirstDecodeUntilAllIsPlayed)
{
    // The defaults: 40 ms packets, played 20 ms after the first decode.
    settings->SetPreset(VoiceChatPreset::Speex_16K);
    const std::vector<float> tone = Tone(16000, 0.4);
    for (std::uint64_t id = 1; id <= 10; ++id) {
        VoiceChatPacket packet = VoiceChatUtils::Compress(std::span(tone).subspan((id - 1) * 640, 640));
        packet.PacketId = id;
        player->OnPlayerNewSample(packet);
    }
    // 15 ms is still short of the 20 ms delay; the next frame brings it to 30 ms.
    Frame(0.015);
    EXPECT_FALSE(player->Output()->IsPlaying());
    Frame(0.015);
    EXPECT_TRUE(player->Output()->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Received(), 0.04);
    // One packet received; it has played once its 40 ms have passed.
    Frame(0.02);
    EXPECT_TRUE(player->Output()->IsPlaying());
    // Playback has now run 20 + 30 ms, more than the 40 ms received, so the player stops and
    // rewinds.
    Frame(0.03);
    EXPECT_FALSE(player->Output()->IsPlaying());
    EXPECT_EQ(player->Received(), 0.0);
    EXPECT_EQ(player->Played(), 0.0);
    EXPECT_EQ(player->Output()->Time(), 0.0f);
}

TEST_F(VoiceChatPlayerTest, StopRewindsAndZeroes)
{
    for (std::uint64_t id = 1; id <= 12; ++id)
        player->OnPlayerNewSample(Packet(id));
    // The two frames add up to 30 ms, beyond half a packet (15.6 ms) and short of the three
    // packets decoded, so playback is running.
    Frame(0.02);
    Frame(0.01);
    ASSERT_TRUE(player->Output()->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->Output()->IsPlaying());
    EXPECT_EQ(player->Output()->Time(), 0.0f);
    EXPECT_EQ(player->Received(), 0.0);
    EXPECT_EQ(player->Played(), 0.0);
    // Writing starts again at the clip's start.
    for (std::uint64_t id = 13; id <= 22; ++id)
        player->OnPlayerNewSample(Packet(id));
    // Stop left the buffer alone: 4 is the lowest of the nine packets that were still waiting, and
    // it lands at sample 0.
    EXPECT_EQ(IdsInClip(1), (std::vector<int>{4}));
}

TEST_F(VoiceChatPlayerTest, TheToneComesOutOfTheClip)
{
    const std::vector<float> tone = Tone(16384, 1.0);
    for (std::uint64_t id = 1; id <= 32; ++id) {
        VoiceChatPacket packet = VoiceChatUtils::Compress(std::span(tone).subspan((id - 1) * 512, 512));
        packet.PacketId = id;
        player->OnPlayerNewSample(packet);
    }
    // 23 slices were written on arrival; this second of frames outlasts the ten-packet gap and
    // releases the last nine.
    for (int i = 0; i < 20; ++i)
        Frame(0.05);
    ASSERT_EQ(player->SamplesWritten(), 32u * 512u);
    std::vector<float> out(32 * 512);
    player->Clip()->GetData(out, 0);
    EXPECT_NEAR(PitchOf(out, 16384), 440.0, 4.4);
    EXPECT_NEAR(Peak(out), Peak(tone), Peak(tone) * 0.01);
}

} // namespace
} // namespace game
