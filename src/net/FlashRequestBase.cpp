/*
 * Writes a text inline behind its u16 byte count; bytes past 65535 are dropped, so both agree.
 */
#include "net/FlashRequestBase.h"

#include <algorithm>
#include <limits>

namespace game {

void FlashRequestBase::writeUTF(std::string_view text)
{
    const std::size_t count = std::min<std::size_t>(text.size(), std::numeric_limits<std::uint16_t>::max());
    writer_.Append(static_cast<std::uint16_t>(count));
    writer_.AppendText(text.substr(0, count));
}

} // namespace game
