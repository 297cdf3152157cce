/*
 * Overwrites bytes already in the buffer and supplies the byte reversal that Append needs on
 * big-endian machines.
 */
#include "net/NetByteWriter.h"

#include <algorithm>

namespace game {

bool NetByteWriter::PatchByte(std::size_t index, std::uint8_t value)
{
    if (index >= bytes_.size())
        return false;
    bytes_[index] = value;
    return true;
}

bool NetByteWriter::PatchUInt16(std::size_t index, std::uint16_t value)
{
    // Both bytes must exist: with 4 written, index 2 passes and index 3 is refused.
    if (index + 2 > bytes_.size())
        return false;
    bytes_[index] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[index + 1] = static_cast<std::uint8_t>(value >> 8);
    return true;
}

void NetByteWriter::Reverse(std::uint8_t* raw, std::size_t size)
{
    std::reverse(raw, raw + size);
}

} // namespace game
