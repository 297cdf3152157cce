/*
 * Owns a reply's bytes and reads them in order through reader_, turning a field read that runs out
 * into a neutral value plus the short_ mark, so a caller can read its fields first and check
 * IsShort once.
 */
#include "net/FlashAsyncResponse.h"

#include "core/Utf8.h"

#include <algorithm>

namespace game {

FlashAsyncResponse::FlashAsyncResponse(std::vector<std::uint8_t> bytes)
    : bytes_(std::move(bytes))
    , reader_(bytes_.data(), 0, static_cast<int>(bytes_.size()))
{
    // Bypasses Next, so a reply too short for its id does not set short_ here.
    responseId_ = reader_.ReadOr<std::uint16_t>();
}

FlashAsyncResponse::FlashAsyncResponse(const std::vector<std::uint8_t>& bytes, int index, int count)
{
    const int size = static_cast<int>(bytes.size());
    // Clamping keeps the copy inside the source: of 10 bytes, index 8 and count 5 copy bytes 8 and
    // 9.
    const int first = std::clamp(index, 0, size);
    const int last = std::clamp(first + std::max(count, 0), first, size);
    bytes_.assign(bytes.begin() + first, bytes.begin() + last);
    reader_ = NetByteReader(bytes_.data(), 0, static_cast<int>(bytes_.size()));
    responseId_ = reader_.ReadOr<std::uint16_t>();
}

int FlashAsyncResponse::ReadAnswerCode()
{
    std::uint8_t code = 0;
    if (!reader_.Read(code)) {
        short_ = true;
        return NoAnswerCode;
    }
    return code;
}

std::optional<std::vector<std::uint8_t>> FlashAsyncResponse::ReadBytes(int count)
{
    auto bytes = reader_.ReadBytes(count);
    if (!bytes) short_ = true;
    return bytes;
}

std::string FlashAsyncResponse::ReadString()
{
    const auto count = Next<std::uint16_t>();
    // Zero means an empty text or a missing count; Next has already marked the latter short.
    if (count == 0) return {};
    if (reader_.Left() < count) {
        short_ = true;
        return {};
    }
    auto bytes = reader_.ReadBytes(count);
    // Decoded as a UTF-8 decoder reads it: malformed bytes become U+FFFD, so
    // no screen is handed bytes that are not text.
    return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

} // namespace game
