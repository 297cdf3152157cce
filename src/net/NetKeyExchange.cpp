/*
 * Extracts the cipher key from a length-prefixed payload.
 */
#include "net/NetKeyExchange.h"

#include "net/NetByteReader.h"

namespace game {

std::optional<std::vector<std::uint8_t>> NetKeyExchange::ReadKey(std::span<const std::uint8_t> payload)
{
    NetByteReader reader(payload.data(), 0, static_cast<int>(payload.size()));
    std::int32_t length = 0;
    // Left() is taken after the 4 length bytes are read: a 20-byte payload allows at most 16.
    if (!reader.Read(length) || length <= 0 || length > reader.Left())
        return std::nullopt;
    return reader.ReadBytes(length);
}

} // namespace game
