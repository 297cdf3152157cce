#include "net/FlashBaseRequest.h"

#include <algorithm>
#include <limits>

namespace game {

FlashBaseRequest::FlashBaseRequest(int cmd)
{
    WriteUInt16(cmd);
}

void FlashBaseRequest::WriteString(std::string_view text)
{
    // The count is 16 bits wide: a longer text is cut rather than written
    // with a count that disagrees with its bytes.
    const std::size_t count = std::min<std::size_t>(text.size(), std::numeric_limits<std::uint16_t>::max());
    writer_.Append(static_cast<std::uint16_t>(count));
    writer_.AppendText(text.substr(0, count));
}

void FlashBaseRequest::WriteBytes(std::span<const std::uint8_t> bytes, std::size_t count)
{
    writer_.AppendBytes(bytes.data(), std::min(count, bytes.size()));
}

std::uint16_t FlashBaseRequest::Command() const
{
    const auto& bytes = writer_.Bytes();
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

} // namespace game
