#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

// The byte record of a shop page's viewed list, as the preferences keep it
// (in Base64): u32 count, then that many i32 ids, little-endian.
namespace ViewedProductList {

std::vector<std::uint8_t> Encode(std::span<const std::int32_t> ids);
// None for bytes that are not such a record.
std::optional<std::vector<std::int32_t>> Decode(std::span<const std::uint8_t> bytes);

} // namespace ViewedProductList

} // namespace game
