/*
 * Writes a text as its byte length in 7-bit groups, then its bytes.
 */
#include "battle/VarintString.h"

#include "net/NetByteWriter.h"

#include <cstdint>

namespace game {

void VarintString::Write(NetByteWriter& writer, std::string_view text)
{
    auto count = static_cast<std::uint32_t>(text.size());
    // A length of 300 goes out as 0xAC, 0x02.
    while (count >= 0x80) {
        writer.Append(static_cast<std::uint8_t>((count & 0x7F) | 0x80));
        count >>= 7;
    }
    writer.Append(static_cast<std::uint8_t>(count));
    writer.AppendText(text);
}

} // namespace game
