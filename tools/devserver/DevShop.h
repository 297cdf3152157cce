#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace devserver {

// How the development server sells shop items: request 299 (u16 item id,
// u16 amount, u8 price type) buys an open offer of the sample player's
// "shop" list and answers one pack holding the offer's product:
//   u8 0, u8 1 pack, u8 1 item, u8 product type, u16 product id,
//   u16 product count, u8 0, u16 0 (nothing given back).
// An item not on offer (unknown or not open) answers NotOnSale; a body
// shorter than its five bytes Malformed. After a hero (product type 2) the
// server sends that hero's record (message 118), bought.
class DevShop {
public:
    static constexpr std::uint16_t BuyRequest = 299;
    static constexpr std::uint8_t Malformed = 1;
    static constexpr std::uint8_t NotOnSale = 1;
    static constexpr std::size_t BuyBody = 5;

    // The answer's fields after the request id, code first.
    static std::vector<std::uint8_t> Buy(const nlohmann::json& samplePlayer, std::span<const std::uint8_t> body,
                                         std::string& note);
    // The hero an answer of Buy sold (product type 2); none for a refusal or
    // another product.
    static std::optional<std::int32_t> HeroSold(std::span<const std::uint8_t> fields);
};

} // namespace devserver
