#pragma once

#include "voice/VoiceChatPacket.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace game {

// A narrow-band Speex decoder with perceptual enhancement, owned by a player.
class VoiceChatSpeexDecoder {
public:
    VoiceChatSpeexDecoder();
    ~VoiceChatSpeexDecoder();
    VoiceChatSpeexDecoder(const VoiceChatSpeexDecoder&) = delete;
    VoiceChatSpeexDecoder& operator=(const VoiceChatSpeexDecoder&) = delete;

    // Decodes frames of `bytes` into `out` until the bits run out, a frame is
    // damaged or `out` is full; returns the samples written.
    int Decode(std::span<const std::uint8_t> bytes, std::span<std::int16_t> out);
    int FrameSize() const { return frameSize_; }

private:
    struct Bits;
    void* state_ = nullptr;
    std::unique_ptr<Bits> bits_;
    int frameSize_ = 160;
};

// The codecs of voice chat and the state they share: one Speex encoder and
// one Opus encoder and decoder (16 kHz, 2 channels, 20 ms frames: a slice of
// 640 values is 320 stereo frames). Samples are floats in -1..1, scaled by
// 32767 to 16 bits. Decoders never write more than the settings' SampleSize
// samples, whatever a packet claims.
class VoiceChatUtils {
public:
    static constexpr int OpusFrequency = 16000;
    static constexpr int OpusChannels = 2;
    static constexpr int OpusBitrate = 32000;
    static constexpr int SpeexQuality = 8;

    // Creates the Opus encoder and decoder (once; later calls keep them).
    static void OpusInit();
    // A new stream: the shared encoders (and the Opus decoder) forget what
    // they coded before. The recorder calls it when recording starts.
    static void ResetStreams();

    // The slice coded with the settings' compression; NetworkId and PacketId
    // are left for the caller. Data is a byte-pool array.
    static VoiceChatPacket Compress(std::span<const float> samples);
    // Decodes by the packet's own compression into a float-pool array of
    // SampleSize values (`samples` is replaced); returns the samples decoded,
    // 0 for an unknown compression or damaged data.
    static int Decompress(VoiceChatSpeexDecoder& decoder, const VoiceChatPacket& packet, std::vector<float>& samples);

    static void ToShortArray(std::span<const float> input, std::span<std::int16_t> output);
    static void ToFloatArray(std::span<const std::int16_t> input, std::span<float> output, int length);

    static std::uint8_t ALawEncode(std::int16_t sample);
    static std::int16_t ALawDecode(std::uint8_t value);
    // One A-law byte per sample, in a byte-pool array of SampleSize bytes.
    static std::vector<std::uint8_t> ALawCompress(std::span<const float> samples);
    // Up to `length` bytes (and at most out's size) into `out`; returns the count.
    static int ALawDecompress(std::span<const std::uint8_t> bytes, int length, std::span<float> out);

    // A zlib stream (RFC 1950) of the bytes into `out` (a byte-pool array);
    // returns the compressed size, 0 on failure.
    static int ZlibCompress(std::span<const std::uint8_t> bytes, int length, std::vector<std::uint8_t>& out);
    // Inflates at most out's size bytes; returns the inflated size, 0 for a
    // damaged stream.
    static int ZlibDecompress(std::span<const std::uint8_t> bytes, int length, std::span<std::uint8_t> out);

    // Narrow-band Speex frames of the samples (whole frames; a short tail is
    // padded with silence) into `out`; returns the encoded size.
    static int SpeexCompress(std::span<const float> samples, std::span<std::uint8_t> out);
    static int SpeexDecompress(VoiceChatSpeexDecoder& decoder, std::span<const std::uint8_t> bytes, int length,
                               std::span<float> out);

    // One Opus packet of the interleaved stereo slice into `out`; its size, 0 on failure.
    static int OpusCompress(std::span<const float> samples, std::span<std::uint8_t> out);
    // Values decoded (frames x channels), 0 on failure.
    static int OpusDecompress(std::span<const std::uint8_t> bytes, int length, std::span<float> out);

    // The smallest power of two at least `value` (1 for values up to 1).
    static int ClosestPowerOfTwo(int value);
};

} // namespace game
