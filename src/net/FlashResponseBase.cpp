/*
 * Keeps one message's bytes and reads its fields in order. Construction consumes the two id bytes,
 * and texts come out as valid UTF-8.
 */
#include "net/FlashResponseBase.h"

#include "core/Utf8.h"

#include <algorithm>

namespace game {

FlashResponseBase::FlashResponseBase(const std::uint8_t* bytes, int size)
    : FlashResponseBase(std::vector<std::uint8_t>(bytes, bytes + std::max(size, 0)))
{
}

// The reader is built on the moved vector, which works because bytes_ is declared before reader_.
FlashResponseBase::FlashResponseBase(std::vector<std::uint8_t> bytes)
    : bytes_(std::move(bytes))
    , reader_(bytes_.data(), 0, static_cast<int>(bytes_.size()))
{
    // A message shorter than its id reads as id 0 with nothing after it.
    if (!reader_.Read(prt_))
        reader_.Skip(reader_.Left());
}

void FlashResponseBase::Reset()
{
    prt_ = 0;
    bytes_.clear();
    reader_ = NetByteReader();
}

ServerBitArray FlashResponseBase::readC_BitArray()
{
    ServerBitArray bits;
    // The cap allows one byte per word: with 8 bytes left a count of 100 becomes 8, two real words
    // and six zeros.
    const int words = CapCount(ReadC_Int());
    for (int i = 0; i < words; ++i)
        bits.SetRawDataValue(i, ReadC_DWORD());
    return bits;
}

std::optional<std::string> FlashResponseBase::ReadC_String(int length)
{
    auto text = reader_.ReadText(length);
    if (!text)
        return std::nullopt;
    // Malformed bytes read as U+FFFD, as a UTF-8 decoder gives them.
    return Utf8::Sanitize(*text);
}

std::string FlashResponseBase::ReadMultiByte(int length, std::string_view charset)
{
    const int count = std::min(std::max(length, 0), reader_.Left());
    return Utf8::Sanitize(reader_.ReadText(count).value_or(std::string()));
}

int FlashResponseBase::CapCount(std::int64_t count, int minimumRecordBytes) const
{
    if (count <= 0)
        return 0;
    // With 10 bytes left and records of 4, a count of 1000 becomes 2; a record size below 1 is
    // taken as 1.
    const std::int64_t most = reader_.Left() / std::max(minimumRecordBytes, 1);
    return static_cast<int>(std::min(count, most));
}

} // namespace game
