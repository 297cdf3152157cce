#pragma once

#include "core/ServerBitArray.h"
#include "net/NetByteReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The reader of one message that the server pushed: its u16 id `prt`, then
// checked little-endian reads that return their neutral value without moving
// when the message is too short. Handlers read front to back once.
class FlashResponseBase {
public:
    static constexpr std::string_view charsetMultiByte = "utf-8";

    FlashResponseBase() = default;
    // Copies the first `size` bytes.
    FlashResponseBase(const std::uint8_t* bytes, int size);
    explicit FlashResponseBase(std::vector<std::uint8_t> bytes);
    FlashResponseBase(const FlashResponseBase&) = delete;
    FlashResponseBase& operator=(const FlashResponseBase&) = delete;

    std::uint16_t prt() const { return prt_; }
    std::uint16_t GetPrtType() const { return prt_; }
    // The whole message, its id included.
    const std::vector<std::uint8_t>& GetBuffer() const { return bytes_; }
    void ResetReadPos() { reader_.SetPosition(2); }
    void Reset();

    int ReadC_Char() { return reader_.ReadOr<std::int8_t>(); }
    int ReadC_BYTE() { return reader_.ReadOr<std::uint8_t>(); }
    std::int16_t ReadC_Short() { return reader_.ReadOr<std::int16_t>(); }
    std::uint16_t ReadC_WORD() { return reader_.ReadOr<std::uint16_t>(); }
    int ReadC_StringLen() { return reader_.ReadOr<std::uint16_t>(); }
    std::int32_t ReadC_Int() { return reader_.ReadOr<std::int32_t>(); }
    std::uint32_t ReadC_DWORD() { return reader_.ReadOr<std::uint32_t>(); }
    std::int64_t ReadC_LONGLONG() { return reader_.ReadOr<std::int64_t>(); }
    std::uint64_t ReadC_DWORDLONG() { return reader_.ReadOr<std::uint64_t>(); }
    std::optional<std::vector<std::uint8_t>> ReadC_Bin(int size) { return reader_.ReadBytes(size); }
    // `length` bytes as UTF-8 up to the first 0 byte; all `length` consumed.
    std::optional<std::string> ReadC_String(int length);
    // i32 word count n, then n u32 words; missing words read as 0, and n is
    // capped by the bytes left so that a hostile count cannot allocate
    // without bound. n of 0 or less gives an empty array.
    ServerBitArray readC_BitArray();
    // Texts are UTF-8 throughout; unlike ReadC_String a short message gives
    // the bytes that are there.
    std::string ReadMultiByte(int length, std::string_view charset);

    // What is left to read, for capping counts that come from the wire.
    int BytesLeft() const { return reader_.Left(); }
    // A count read from the wire (records, words, list entries), capped by
    // the bytes left so that a hostile count can neither spin a loop for
    // ever nor allocate without bound. With the default of one byte per
    // entry, a merely short message still yields its zero-valued entries;
    // callers that know their record size may pass it. Negative counts are 0.
    int CapCount(std::int64_t count, int minimumRecordBytes = 1) const;
    int Position() const { return reader_.Position(); }

private:
    std::vector<std::uint8_t> bytes_;
    NetByteReader reader_;
    std::uint16_t prt_ = 0;
};

} // namespace game
