/*
 * Codes float samples into packets and back with A-law, A-law plus zlib, Speex or Opus. Compress
 * takes the codec from the current settings, Decompress from the packet, so a receiver follows the
 * sender's choice. Both fill pool arrays that pass to the caller, while scratch arrays return to
 * the pool at scope end. The Speex encoder, the Opus coders and the zlib streams are shared by the
 * process without a lock, so calls must not overlap; Speex decoding keeps its state in the decoder
 * passed in.
 */
#include "voice/VoiceChatUtils.h"

#include "core/Log.h"
#include "voice/VoiceChatPool.h"
#include "voice/VoiceChatSettings.h"

#include <opus/opus.h>
#include <speex/speex.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The encoders and the inflater live for the process: made once, reset for
// every packet, so that a packet allocates nothing.
struct SharedCodecs {
    OpusEncoder* opusEncoder = nullptr;
    OpusDecoder* opusDecoder = nullptr;
    void* speexEncoder = nullptr;
    SpeexBits speexBits{};
    int speexFrameSize = 160;
    z_stream deflater{};
    bool deflaterReady = false;
    z_stream inflater{};
    bool inflaterReady = false;

    SharedCodecs()
    {
        // Narrowband mode is used whatever rate the settings give. Its frames are 160 samples, so
        // a 640-sample packet holds four.
        speexEncoder = speex_encoder_init(&speex_nb_mode);
        int quality = VoiceChatUtils::SpeexQuality;
        speex_encoder_ctl(speexEncoder, SPEEX_SET_QUALITY, &quality);
        speex_encoder_ctl(speexEncoder, SPEEX_GET_FRAME_SIZE, &speexFrameSize);
        speex_bits_init(&speexBits);
        // A failed init leaves its flag false; the zlib functions then return 0 and the destructor
        // skips that stream.
        deflaterReady = deflateInit(&deflater, Z_DEFAULT_COMPRESSION) == Z_OK;
        inflaterReady = inflateInit(&inflater) == Z_OK;
    }
    ~SharedCodecs()
    {
        // OpusInit makes these on first use, so they are still null if Opus never ran.
        if (opusEncoder)
            opus_encoder_destroy(opusEncoder);
        if (opusDecoder)
            opus_decoder_destroy(opusDecoder);
        speex_bits_destroy(&speexBits);
        speex_encoder_destroy(speexEncoder);
        if (deflaterReady)
            deflateEnd(&deflater);
        if (inflaterReady)
            inflateEnd(&inflater);
    }
    SharedCodecs(const SharedCodecs&) = delete;
    SharedCodecs& operator=(const SharedCodecs&) = delete;
};

SharedCodecs& Codecs()
{
    // Built on the first call and destroyed at process exit.
    static SharedCodecs codecs;
    return codecs;
}

// A pool array handed back when the scope ends.
template <class T>
struct Pooled {
    std::vector<T> array = VoiceChatPool<T>::Instance().Get();
    ~Pooled() { VoiceChatPool<T>::Instance().Return(std::move(array)); }
    Pooled() = default;
    Pooled(const Pooled&) = delete;
    Pooled& operator=(const Pooled&) = delete;
};

// Limits coding to one packet's worth: 700 samples with a packet size of 640 give 640, fewer
// samples pass unchanged, and a negative size counts as 0.
std::size_t SampleCap(std::span<const float> samples)
{
    return std::min(samples.size(), std::size_t(std::max(0, VoiceChatSettings::Current().SampleSize())));
}

} // namespace

struct VoiceChatSpeexDecoder::Bits {
    SpeexBits bits{};
};

// Speex predicts a frame from the ones before it, so a decoder should serve a single stream of
// packets; mixing speakers in one would distort both.
VoiceChatSpeexDecoder::VoiceChatSpeexDecoder() : bits_(std::make_unique<Bits>())
{
    state_ = speex_decoder_init(&speex_nb_mode);
    int enhance = 1;
    speex_decoder_ctl(state_, SPEEX_SET_ENH, &enhance);
    speex_decoder_ctl(state_, SPEEX_GET_FRAME_SIZE, &frameSize_);
    speex_bits_init(&bits_->bits);
}

VoiceChatSpeexDecoder::~VoiceChatSpeexDecoder()
{
    speex_bits_destroy(&bits_->bits);
    speex_decoder_destroy(state_);
}

// Writes whole frames only and returns the number of samples written. With 160-sample frames and
// room for 640, it decodes at most four and leaves further bits unread.
int VoiceChatSpeexDecoder::Decode(std::span<const std::uint8_t> bytes, std::span<std::int16_t> out)
{
    if (bytes.empty())
        return 0;
    SpeexBits& bits = bits_->bits;
    speex_bits_read_from(&bits, reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    int written = 0;
    while (written + frameSize_ <= int(out.size()) && speex_bits_remaining(&bits) > 0) {
        // The writer pads the last byte, so a few bits can remain after the final frame. The
        // decoder answers those with a nonzero code, which ends the loop and keeps the frames
        // already decoded.
        if (speex_decode_int(state_, &bits, out.data() + written) != 0)
            break;
        written += frameSize_;
    }
    return written;
}

// Makes whichever coder is still missing. After a failure the pointer stays null, so the next call
// tries again and logs again.
void VoiceChatUtils::OpusInit()
{
    SharedCodecs& codecs = Codecs();
    int error = OPUS_OK;
    if (!codecs.opusEncoder) {
        codecs.opusEncoder = opus_encoder_create(OpusFrequency, OpusChannels, OPUS_APPLICATION_VOIP, &error);
        if (codecs.opusEncoder)
            opus_encoder_ctl(codecs.opusEncoder, OPUS_SET_BITRATE(OpusBitrate));
        else
            Log::Error("the Opus encoder cannot be made ({0})", opus_strerror(error));
    }
    if (!codecs.opusDecoder) {
        codecs.opusDecoder = opus_decoder_create(OpusFrequency, OpusChannels, &error);
        if (!codecs.opusDecoder)
            Log::Error("the Opus decoder cannot be made ({0})", opus_strerror(error));
    }
}

// Speex and Opus carry prediction state from one packet to the next; this clears it. The zlib
// streams are left out because they are reset on every call, and the VoiceChatSpeexDecoder objects
// keep their state.
void VoiceChatUtils::ResetStreams()
{
    SharedCodecs& codecs = Codecs();
    speex_encoder_ctl(codecs.speexEncoder, SPEEX_RESET_STATE, nullptr);
    if (codecs.opusEncoder)
        opus_encoder_ctl(codecs.opusEncoder, OPUS_RESET_STATE);
    if (codecs.opusDecoder)
        opus_decoder_ctl(codecs.opusDecoder, OPUS_RESET_STATE);
}

// Length, not the size of Data, tells how many bytes count, since Data is a whole pool array. The
// Speex, Opus and zlib paths report a failure as Length 0.
VoiceChatPacket VoiceChatUtils::Compress(std::span<const float> samples)
{
    VoiceChatPacket packet;
    packet.Compression = VoiceChatSettings::Current().Compression();
    switch (packet.Compression) {
    case VoiceChatCompression::Alaw:
        packet.Data = ALawCompress(samples);
        // A-law makes one byte per sample, so the sample count is also the byte count.
        packet.Length = std::int32_t(SampleCap(samples));
        break;
    case VoiceChatCompression::AlawZlib: {
        std::vector<std::uint8_t> alaw = ALawCompress(samples);
        packet.Data = VoiceChatBytePool::Instance().Get();
        // The sample count goes along because the pool array can be longer than its coded part;
        // without it, stale bytes would be deflated too.
        packet.Length = ZlibCompress(alaw, int(SampleCap(samples)), packet.Data);
        VoiceChatBytePool::Instance().Return(std::move(alaw));
        break;
    }
    case VoiceChatCompression::Speex:
        packet.Data = VoiceChatBytePool::Instance().Get();
        packet.Length = SpeexCompress(samples, packet.Data);
        break;
    case VoiceChatCompression::Opus:
        packet.Data = VoiceChatBytePool::Instance().Get();
        packet.Length = OpusCompress(samples, packet.Data);
        break;
    }
    return packet;
}

// Replaces samples with a pool array and returns how many of its leading values are valid; the
// rest may be left from earlier use. An unknown codec gives 0.
int VoiceChatUtils::Decompress(VoiceChatSpeexDecoder& decoder, const VoiceChatPacket& packet,
                               std::vector<float>& samples)
{
    samples = VoiceChatFloatPool::Instance().Get();
    const std::span<const std::uint8_t> valid(packet.Data.data(), packet.ValidBytes());
    switch (packet.Compression) {
    case VoiceChatCompression::Alaw:
        return ALawDecompress(valid, int(valid.size()), samples);
    case VoiceChatCompression::AlawZlib: {
        Pooled<std::uint8_t> alaw;
        const int inflated = ZlibDecompress(valid, int(valid.size()), alaw.array);
        return ALawDecompress(alaw.array, inflated, samples);
    }
    case VoiceChatCompression::Speex:
        return SpeexDecompress(decoder, valid, int(valid.size()), samples);
    case VoiceChatCompression::Opus:
        return OpusDecompress(valid, int(valid.size()), samples);
    }
    return 0;
}

void VoiceChatUtils::ToShortArray(std::span<const float> input, std::span<std::int16_t> output)
{
    const std::size_t count = std::min(input.size(), output.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Truncates towards zero, so 0.5 becomes 16383, and clamps louder input, so 1.5 becomes
        // 32767. NaN is caught first because converting it to an integer is undefined.
        const double scaled = std::trunc(double(input[i]) * 32767.0);
        output[i] = std::isnan(scaled) ? std::int16_t(0) : std::int16_t(std::clamp(scaled, -32768.0, 32767.0));
    }
}

void VoiceChatUtils::ToFloatArray(std::span<const std::int16_t> input, std::span<float> output, int length)
{
    const std::size_t count = std::min({input.size(), output.size(), std::size_t(std::max(0, length))});
    for (std::size_t i = 0; i < count; ++i)
        output[i] = float(input[i]) / 32767.0f;
}

// ITU-T G.711 A-law on the top 13 bits of a 16-bit sample.
std::uint8_t VoiceChatUtils::ALawEncode(std::int16_t sample)
{
    int value = sample >> 3;
    std::uint8_t mask = 0xD5;
    if (value < 0) {
        // The mask flips the even bits, and for non-negative samples also sets the sign bit.
        // Subtracting one after negation maps -1 to 0 and -4096 to 4095, so both signs fit the
        // same 12-bit magnitude.
        mask = 0x55;
        value = -value - 1;
    }
    static constexpr int segmentEnds[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
    int segment = 0;
    while (segment < 8 && value > segmentEnds[segment])
        ++segment;
    if (segment >= 8)
        return std::uint8_t(0x7F ^ mask);
    // Three segment bits, then four bits of the value. Sample 1000 gives value 125, segment 2 and
    // low bits 15, so code 0x2F, sent as 0xFA.
    int code = segment << 4;
    code |= segment < 2 ? (value >> 1) & 0x0F : (value >> segment) & 0x0F;
    return std::uint8_t(code ^ mask);
}

std::int16_t VoiceChatUtils::ALawDecode(std::uint8_t value)
{
    value ^= 0x55;
    int magnitude = (value & 0x0F) << 4;
    const int segment = (value & 0x70) >> 4;
    // The added 8 puts the result in the middle of its step, and 0x100 restores the leading bit
    // the code leaves out. 0xFA decodes to (240 + 264) << 1 = 1008 for the original 1000; a coded
    // 0 comes back as 8.
    if (segment == 0)
        magnitude += 8;
    else if (segment == 1)
        magnitude += 0x108;
    else
        magnitude = (magnitude + 0x108) << (segment - 1);
    return std::int16_t((value & 0x80) ? magnitude : -magnitude);
}

// The returned array keeps its pool size; only the first SampleCap bytes are meant to be read.
std::vector<std::uint8_t> VoiceChatUtils::ALawCompress(std::span<const float> samples)
{
    std::vector<std::uint8_t> bytes = VoiceChatBytePool::Instance().Get();
    const std::size_t count = std::min(SampleCap(samples), bytes.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t sample = 0;
        ToShortArray(samples.subspan(i, 1), std::span(&sample, 1));
        bytes[i] = ALawEncode(sample);
    }
    return bytes;
}

int VoiceChatUtils::ALawDecompress(std::span<const std::uint8_t> bytes, int length, std::span<float> out)
{
    const std::size_t count = std::min({bytes.size(), out.size(), std::size_t(std::max(0, length))});
    for (std::size_t i = 0; i < count; ++i)
        out[i] = float(ALawDecode(bytes[i])) / 32767.0f;
    return int(count);
}

int VoiceChatUtils::ZlibCompress(std::span<const std::uint8_t> bytes, int length, std::vector<std::uint8_t>& out)
{
    SharedCodecs& codecs = Codecs();
    if (!codecs.deflaterReady)
        return 0;
    const std::size_t count = std::min(bytes.size(), std::size_t(std::max(0, length)));
    // Room for the worst case lets the single Z_FINISH call below complete; with less, deflate
    // could stop early and the packet would be lost.
    const std::size_t bound = deflateBound(&codecs.deflater, uLong(count));
    if (out.size() < bound)
        out.resize(bound);
    z_stream& stream = codecs.deflater;
    deflateReset(&stream);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(count);
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        return 0;
    return int(stream.total_out);
}

int VoiceChatUtils::ZlibDecompress(std::span<const std::uint8_t> bytes, int length, std::span<std::uint8_t> out)
{
    SharedCodecs& codecs = Codecs();
    const std::size_t count = std::min(bytes.size(), std::size_t(std::max(0, length)));
    if (!codecs.inflaterReady || count == 0 || out.empty())
        return 0;
    z_stream& stream = codecs.inflater;
    inflateReset(&stream);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(count);
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    // Z_OK here means that the output filled up or the input ended before the stream did; the
    // bytes produced so far are still used.
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    // A stream longer than a packet holds keeps what fits; a damaged one gives nothing.
    if (result != Z_STREAM_END && result != Z_OK && result != Z_BUF_ERROR)
        return 0;
    return int(stream.total_out);
}

int VoiceChatUtils::SpeexCompress(std::span<const float> samples, std::span<std::uint8_t> out)
{
    SharedCodecs& codecs = Codecs();
    Pooled<std::int16_t> shorts;
    const std::size_t count = std::min(SampleCap(samples), shorts.array.size());
    ToShortArray(samples.first(count), shorts.array);
    const int frame = codecs.speexFrameSize;
    speex_bits_reset(&codecs.speexBits);
    for (std::size_t at = 0; at < count; at += std::size_t(frame)) {
        // The last frame is coded whole, so it must fit in the scratch array even when the samples
        // end inside it.
        if (at + std::size_t(frame) > shorts.array.size())
            break;
        // Pads a partial last frame with silence over stale pool data. With 200 samples and frames
        // of 160, the second frame clears 200 to 319; for a full frame the range is empty.
        std::fill(shorts.array.begin() + std::ptrdiff_t(std::min(count, at + frame)),
                  shorts.array.begin() + std::ptrdiff_t(at + frame), std::int16_t(0));
        speex_encode_int(codecs.speexEncoder, shorts.array.data() + at, &codecs.speexBits);
    }
    // speex_bits_write would cut the data to fit, so an oversized packet is dropped instead.
    if (speex_bits_nbytes(&codecs.speexBits) > int(out.size()))
        return 0;
    return speex_bits_write(&codecs.speexBits, reinterpret_cast<char*>(out.data()), int(out.size()));
}

int VoiceChatUtils::SpeexDecompress(VoiceChatSpeexDecoder& decoder, std::span<const std::uint8_t> bytes, int length,
                                    std::span<float> out)
{
    const std::size_t count = std::min(bytes.size(), std::size_t(std::max(0, length)));
    Pooled<std::int16_t> shorts;
    // Bounded by both arrays, so the decoded count also fits in out.
    const std::size_t room = std::min(out.size(), shorts.array.size());
    const int decoded = decoder.Decode(bytes.first(count), std::span(shorts.array).first(room));
    ToFloatArray(shorts.array, out, decoded);
    return decoded;
}

int VoiceChatUtils::OpusCompress(std::span<const float> samples, std::span<std::uint8_t> out)
{
    OpusInit();
    SharedCodecs& codecs = Codecs();
    // Opus takes only certain frame lengths, such as 20, 40 or 60 ms; 640 samples at 16000 Hz are
    // 40 ms. Another count makes the encoder return an error, which becomes 0 below.
    const int frames = int(SampleCap(samples)) / OpusChannels;
    if (!codecs.opusEncoder || frames <= 0 || out.empty())
        return 0;
    const opus_int32 size = opus_encode_float(codecs.opusEncoder, samples.data(), frames, out.data(),
                                              opus_int32(std::min<std::size_t>(out.size(), 1275)));
    return size > 0 ? int(size) : 0;
}

int VoiceChatUtils::OpusDecompress(std::span<const std::uint8_t> bytes, int length, std::span<float> out)
{
    OpusInit();
    SharedCodecs& codecs = Codecs();
    const std::size_t count = std::min(bytes.size(), std::size_t(std::max(0, length)));
    const int frames = int(out.size()) / OpusChannels;
    if (!codecs.opusDecoder || count == 0 || frames <= 0)
        return 0;
    const int decoded = opus_decode_float(codecs.opusDecoder, bytes.data(), opus_int32(count), out.data(), frames, 0);
    // Opus counts samples per channel, so the total is multiplied by the channels; an error, being
    // negative, becomes 0.
    return decoded > 0 ? decoded * OpusChannels : 0;
}

// Rounds up, not to the nearest: 640 gives 1024, 512 stays 512, and 1 or less gives 1. The limit
// of 1 << 30 keeps the shift from overflowing an int.
int VoiceChatUtils::ClosestPowerOfTwo(int value)
{
    int power = 1;
    while (power < value && power < (1 << 30))
        power <<= 1;
    return power;
}

} // namespace game
