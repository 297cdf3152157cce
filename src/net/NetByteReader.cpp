/*
 * Copies a run of bytes out of the message, moving the position only when the whole run is there.
 */
#include "net/NetByteReader.h"

#include <algorithm>

namespace game {

std::optional<std::vector<std::uint8_t>> NetByteReader::ReadBytes(int count)
{
    if (count < 0 || Left() < count)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(data_ + position_, data_ + position_ + count);
    position_ += count;
    return bytes;
}

std::optional<std::string> NetByteReader::ReadText(int count)
{
    // A count of 0 gives nothing here, whereas ReadBytes returns an empty vector.
    if (count <= 0 || Left() < count)
        return std::nullopt;
    const auto* first = data_ + position_;
    const auto* last = std::find(first, first + count, std::uint8_t{0});
    // For 'a', 'b', 0, 'c' and count 4 the text is "ab", yet the position moves by 4.
    position_ += count;
    return std::string(reinterpret_cast<const char*>(first), reinterpret_cast<const char*>(last));
}

} // namespace game
