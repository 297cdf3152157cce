/*
 * Runs voice samples through the conversions and codecs and checks what comes back: A-law codes,
 * 16-bit scaling, zlib streams, then whole packets under several presets. The tone tests cut one
 * second of sound into slices, compress and decompress them in order, and compare pitch and level,
 * since lossy codecs do not return the same samples. Codec streams and array pools are shared
 * state, so a tone test resets the streams first and gives its arrays back. The last test feeds
 * malformed packets and checks the bounds on the result.
 */
#include "voice/VoiceChatUtils.h"

#include "engine/core/Engine.h"
#include "voice/VoiceChatPool.h"
#include "voice/VoiceChatSettings.h"
#include "voice/VoiceTone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace game {
namespace {

using namespace voice_testing;

TEST(VoiceChatCodecTest, ALawFollowsG711)
{
    EXPECT_EQ(VoiceChatUtils::ALawEncode(0), 0xD5);
    EXPECT_EQ(VoiceChatUtils::ALawEncode(32767), 0xAA);
    EXPECT_EQ(VoiceChatUtils::ALawEncode(-32768), 0x2A);
    // A-law has no code for exact zero, so silence comes back as 8, the middle of the lowest step.
    EXPECT_EQ(VoiceChatUtils::ALawDecode(0xD5), 8);
    EXPECT_EQ(VoiceChatUtils::ALawDecode(0xAA), 32256);
    EXPECT_EQ(VoiceChatUtils::ALawDecode(0x2A), -32256);
    // Every code decodes to a value that codes back to itself.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(VoiceChatUtils::ALawEncode(VoiceChatUtils::ALawDecode(std::uint8_t(code))), code) << code;

    const std::uint8_t silence = 0xD5;
    float decoded = 0.0f;
    ASSERT_EQ(VoiceChatUtils::ALawDecompress(std::span(&silence, 1), 1, std::span(&decoded, 1)), 1);
    EXPECT_FLOAT_EQ(decoded, 8.0f / 32767.0f);
}

TEST(VoiceChatCodecTest, ShortsAreScaledCutTowardZeroAndClamped)
{
    const std::vector<float> input = {1.5f, -1.5f, 0.5f, -0.5f, 0.0f, 1.0f, -1.0f};
    std::vector<std::int16_t> output(input.size());
    VoiceChatUtils::ToShortArray(input, output);
    // 0.5 * 32767 is 16383.5 and loses its fraction; -1.0 gives -32767, so -32768 is reached here
    // through clamping alone.
    EXPECT_EQ(output, (std::vector<std::int16_t>{32767, -32768, 16383, -16383, 0, 32767, -32767}));

    std::vector<float> back(3, 9.0f);
    // The count of 2 limits the conversion, so the third element keeps its 9.
    VoiceChatUtils::ToFloatArray(std::vector<std::int16_t>{32767, -32767, 0}, back, 2);
    EXPECT_EQ(back, (std::vector<float>{1.0f, -1.0f, 9.0f}));
}

TEST(VoiceChatCodecTest, ZlibWritesAStreamAndInflatesIt)
{
    std::vector<std::uint8_t> bytes(640);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i % 13);
    std::vector<std::uint8_t> packed = VoiceChatBytePool::Instance().Get();
    const int size = VoiceChatUtils::ZlibCompress(bytes, int(bytes.size()), packed);
    ASSERT_GT(size, 2);
    EXPECT_EQ(packed[0], 0x78);
    std::vector<std::uint8_t> inflated(640);
    // The stream need not fill the pool array, so its length is passed separately.
    EXPECT_EQ(VoiceChatUtils::ZlibDecompress(packed, size, inflated), 640);
    EXPECT_EQ(inflated, bytes);
    // A stream that inflates beyond the room keeps what fits; garbage gives nothing.
    std::vector<std::uint8_t> small(100);
    EXPECT_EQ(VoiceChatUtils::ZlibDecompress(packed, size, small), 100);
    const std::vector<std::uint8_t> garbage = {0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(VoiceChatUtils::ZlibDecompress(garbage, 4, inflated), 0);
}

TEST(VoiceChatCodecTest, ClosestPowerOfTwo)
{
    // The result is the first power at or above the value, not the nearest one: 1025 gives 2048.
    // Values below 1 give 1.
    for (const auto& [value, power] : std::vector<std::pair<int, int>>{
             {-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {640, 1024}, {1024, 1024}, {1025, 2048}}) {
        EXPECT_EQ(VoiceChatUtils::ClosestPowerOfTwo(value), power) << value;
    }
}

// Codes the tone slice by slice with the settings' codec and decodes it again.
class VoiceChatToneTest : public ::testing::TestWithParam<VoiceChatPreset> {
protected:
    void SetUp() override
    {
        settings = engine::GameObject::Create("Settings")->AddComponent<VoiceChatSettings>();
        settings->SetPreset(GetParam());
        VoiceChatUtils::ResetStreams();  // a stream of its own, as a recording starts one
    }

    std::vector<float> RoundTrip(const std::vector<float>& tone)
    {
        // One decoder serves the whole tone because Speex carries state from frame to frame; a new
        // one per slice would break the continuity.
        VoiceChatSpeexDecoder decoder;
        std::vector<float> out;
        const std::size_t slice = std::size_t(settings->SampleSize());
        for (std::size_t at = 0; at + slice <= tone.size(); at += slice) {
            VoiceChatPacket packet = VoiceChatUtils::Compress(std::span(tone).subspan(at, slice));
            EXPECT_EQ(packet.Compression, settings->Compression());
            EXPECT_GT(packet.Length, 0);
            std::vector<float> samples;
            const int count = VoiceChatUtils::Decompress(decoder, packet, samples);
            EXPECT_EQ(count, int(slice));
            // The samples are copied before their array returns to the pool, where a later slice
            // may reuse it.
            out.insert(out.end(), samples.begin(), samples.begin() + count);
            VoiceChatFloatPool::Instance().Return(std::move(samples));
            VoiceChatBytePool::Instance().Return(std::move(packet.Data));
        }
        return out;
    }

    engine::Engine engine;
    VoiceChatSettings* settings = nullptr;
};

TEST_P(VoiceChatToneTest, KeepsTheToneLevelAndPitch)
{
    const int frequency = settings->Frequency();
    const std::vector<float> tone = Tone(frequency, 1.0);
    const std::vector<float> out = RoundTrip(tone);
    ASSERT_GE(out.size(), tone.size() * 9 / 10);
    EXPECT_NEAR(PitchOf(out, frequency), 440.0, 4.4);
    // The first tenth of a second, 1600 samples at 16000 Hz, gives Speex and Opus time to settle
    // and stays out of their level check.
    const std::size_t settle = std::size_t(frequency / 10);
    const std::span<const float> tail = std::span(out).subspan(settle);
    const std::span<const float> original = std::span(tone).subspan(settle, tail.size());
    // A-law codes sample by sample, so even the peak survives within 1 %. Speex and Opus rebuild
    // the wave, so their mean level is compared, with 5 % and 3 % of room.
    switch (settings->Compression()) {
    case VoiceChatCompression::Alaw:
    case VoiceChatCompression::AlawZlib:
        EXPECT_NEAR(Peak(out), Peak(tone), Peak(tone) * 0.01);
        break;
    case VoiceChatCompression::Speex:
        EXPECT_NEAR(Rms(tail), Rms(original), Rms(original) * 0.05);
        break;
    case VoiceChatCompression::Opus:
        EXPECT_NEAR(Rms(tail), Rms(original), Rms(original) * 0.03);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Codecs, VoiceChatToneTest,
                         ::testing::Values(VoiceChatPreset::Alaw_16k, VoiceChatPreset::Alaw_Zlib_8k,
                                           VoiceChatPreset::Speex_16K, VoiceChatPreset::Speex_8K,
                                           VoiceChatPreset::Opus));

TEST(VoiceChatCodecTest, HostilePacketsDecodeToAtMostASlice)
{
    // No settings component is created here, so the default slice of 640 samples is the bound.
    engine::Engine engine;
    // The same decoder takes all 25 packets, so it must also cope with whatever earlier bad data
    // left in it.
    VoiceChatSpeexDecoder decoder;
    for (const auto compression : {0, 1, 2, 3, 9}) {
        for (const std::int32_t length : {-1, 0, 17, 640, 1000000}) {
            VoiceChatPacket packet;
            packet.Compression = static_cast<VoiceChatCompression>(compression);
            packet.Length = length;
            packet.Data.assign(640, 0x5A);
            std::vector<float> samples;
            const int count = VoiceChatUtils::Decompress(decoder, packet, samples);
            EXPECT_GE(count, 0);
            EXPECT_LE(count, 640) << compression << " " << length;
            // 9 is no known codec and a length of zero or less announces no data, so both must
            // give nothing at all.
            if (compression == 9 || length <= 0) {
                EXPECT_EQ(count, 0) << compression << " " << length;
            }
            VoiceChatFloatPool::Instance().Return(std::move(samples));
        }
    }
}

} // namespace
} // namespace game
