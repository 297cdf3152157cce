/*
 * Measures how fast a long run of ciphered frames held in memory can be split and deciphered, next
 * to a plain copy of the same bytes. The bytes are built once, on first use, and shared by both
 * benchmarks, so their throughput figures compare directly. The deframing pass moves an offset
 * forward by what each frame consumed and stops at the first result that is not valid. Its frame
 * count then shows whether the whole stream was read.
 */
#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using game::FlashCryptStream;
using game::FlashFrame;

constexpr int FrameCount = 1'000'000;

// A million server frames of mixed sizes (1 to 250 bytes, a few of 4 KiB),
// ciphered with a 16-byte key, back to back as they come off the socket.
const std::vector<std::uint8_t>& Stream()
{
    static const std::vector<std::uint8_t> stream = [] {
        std::vector<std::uint8_t> bytes;
        // Lengths of 1 to 250 average about 125; with 4 bytes of framing and a 4096-byte payload
        // every thousandth frame that is about 134 bytes a frame, so 140 avoids regrowth.
        bytes.reserve(std::size_t(FrameCount) * 140);
        auto key = std::make_shared<std::vector<std::uint8_t>>(16);
        for (int i = 0; i < 16; ++i)
            (*key)[i] = static_cast<std::uint8_t>(i * 37 + 11);
        // A fixed seed gives the same frame sizes on every run, which keeps results comparable.
        std::uint32_t state = 12345;
        std::vector<std::uint8_t> payload;
        for (int frame = 0; frame < FrameCount; ++frame) {
            state = state * 1103515245u + 12345u;
            const int length = (frame % 1000 == 0) ? 4096 : int((state >> 16) % 250) + 1;
            payload.assign(std::size_t(length), static_cast<std::uint8_t>(frame));
            FlashCryptStream out(payload.data(), length);
            out.Key = key;
            out.Flag = 1;
            const std::size_t at = bytes.size();
            // For a 10-byte payload this adds 14 bytes: 3 for the header, then the 11 that Read
            // writes behind it. The place is kept as an offset because resize may move the
            // storage.
            bytes.resize(at + std::size_t(length) + 4);
            out.Read(bytes.data() + at + 3, length + 1);
            FlashFrame::BuildHeader(bytes.data() + at, length);
        }
        return bytes;
    }();
    return stream;
}

// The receive path over bytes already in memory: check each header, take
// the frame into the receive stream and decipher it there.
void DeframeAndDecipher(benchmark::State& state)
{
    const auto& stream = Stream();
    FlashCryptStream receive(FlashFrame::BufferSize);
    // Must follow the same formula as the key in Stream, or the bytes would not decipher to what
    // was sent.
    receive.Key = std::make_shared<std::vector<std::uint8_t>>(16);
    for (int i = 0; i < 16; ++i)
        (*receive.Key)[i] = static_cast<std::uint8_t>(i * 37 + 11);
    std::size_t frames = 0;
    for (auto _ : state) {
        frames = 0;
        std::size_t at = 0;
        int consumed = 0;
        for (;;) {
            receive.SetPosition(-1);
            // The remaining size is capped at the largest int before the cast, so a longer stream
            // could not turn into a negative length.
            if (FlashFrame::TakeFrame(stream.data() + at, int(std::min<std::size_t>(stream.size() - at, 0x7FFFFFFF)),
                                      receive, consumed) != FlashFrame::Check::Valid)
                break;
            at += std::size_t(consumed);
            ++frames;
        }
        benchmark::DoNotOptimize(receive.GetBuffer().data());
        benchmark::ClobberMemory();
    }
    // The count restarts with each pass, so this checks the last one. A frame refused early ends
    // the pass short and would otherwise look like a faster run.
    if (frames != FrameCount)
        state.SkipWithError("frames lost");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stream.size()));
    state.counters["frames"] = double(frames);
}
BENCHMARK(DeframeAndDecipher)->Unit(benchmark::kMillisecond);

// The floor: the same bytes copied in buffer-sized pieces.
void MemcpySameBytes(benchmark::State& state)
{
    const auto& stream = Stream();
    std::vector<std::uint8_t> buffer(FlashFrame::BufferSize);
    for (auto _ : state) {
        for (std::size_t at = 0; at < stream.size(); at += buffer.size()) {
            const std::size_t count = std::min(buffer.size(), stream.size() - at);
            std::memcpy(buffer.data(), stream.data() + at, count);
            benchmark::DoNotOptimize(buffer.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stream.size()));
}
BENCHMARK(MemcpySameBytes)->Unit(benchmark::kMillisecond);

} // namespace
