#pragma once

#include "net/NetByteReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The reader of a reply to an awaitable request. Its first u16 is the
// request id (bit 15 set); every read after it is little-endian and never
// fails: too few bytes left read as 0, nothing or the empty text. Such a
// read marks the reply as short: a reply shorter than the fields its
// reader asked for is a failed reply, whatever its neutral values say.
class FlashAsyncResponse {
public:
    explicit FlashAsyncResponse(std::vector<std::uint8_t> bytes);
    FlashAsyncResponse(const std::vector<std::uint8_t>& bytes, int index, int count);
    // The reader points into the owned bytes: no copies.
    FlashAsyncResponse(const FlashAsyncResponse&) = delete;
    FlashAsyncResponse& operator=(const FlashAsyncResponse&) = delete;

    std::uint16_t responseId() const { return responseId_; }
    // A copy of the whole reply, its id included.
    std::vector<std::uint8_t> ToArray() const { return bytes_; }

    std::int8_t ReadInt8() { return Next<std::int8_t>(); }
    std::uint8_t ReadUInt8() { return Next<std::uint8_t>(); }
    std::int16_t ReadInt16() { return Next<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return Next<std::uint16_t>(); }
    std::int32_t ReadInt32() { return Next<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return Next<std::uint32_t>(); }
    std::int64_t ReadInt64() { return Next<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return Next<std::uint64_t>(); }
    float ReadFloat() { return Next<float>(); }
    double ReadDouble() { return Next<double>(); }
    std::optional<std::vector<std::uint8_t>> ReadBytes(int count);
    // u16 byte count, then UTF-8. A text cut short reads as empty and leaves
    // the position just after the count.
    std::string ReadString();

    // The u8 answer code that begins a reply as a rule; NoAnswerCode for a
    // reply that ends before it, which no caller can take for a success (0).
    static constexpr int NoAnswerCode = -1;
    int ReadAnswerCode();

    int BytesLeft() const { return reader_.Left(); }
    // Some read found fewer bytes than it asked for (an empty reply already
    // at its answer code).
    bool IsShort() const { return short_; }

private:
    template <typename T>
    T Next()
    {
        T value{};
        if (!reader_.Read(value)) short_ = true;
        return value;
    }

    std::vector<std::uint8_t> bytes_;
    NetByteReader reader_;
    std::uint16_t responseId_ = 0;
    bool short_ = false;
};

} // namespace game
