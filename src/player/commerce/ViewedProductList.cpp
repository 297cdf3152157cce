/*
 * Packs a list of ids into a byte record and back, using shifts so that the byte order does not
 * depend on the machine. Decode takes only a record whose length matches its count.
 */
#include "player/commerce/ViewedProductList.h"

namespace game::ViewedProductList {

namespace {

void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    // Low byte first: 0x01020304 is stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t Get(std::span<const std::uint8_t> bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

} // namespace

std::vector<std::uint8_t> Encode(std::span<const std::int32_t> ids)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 + ids.size() * 4);
    Put(bytes, static_cast<std::uint32_t>(ids.size()));
    for (std::int32_t id : ids)
        Put(bytes, static_cast<std::uint32_t>(id));
    return bytes;
}

std::optional<std::vector<std::int32_t>> Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    const std::uint32_t count = Get(bytes, 0);
    // Dividing the length avoids an overflow from multiplying a huge count, and it bounds the
    // reserve below. 12 bytes hold two ids; 13 bytes fail the remainder test.
    if ((bytes.size() - 4) / 4 != count || (bytes.size() - 4) % 4 != 0)
        return std::nullopt;
    std::vector<std::int32_t> ids;
    ids.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        ids.push_back(static_cast<std::int32_t>(Get(bytes, 4 + i * 4)));
    return ids;
}

} // namespace game::ViewedProductList
