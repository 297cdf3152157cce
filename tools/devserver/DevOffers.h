#pragma once

#include "core/JsonFieldReader.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace devserver {

// The sample player's offers, read once for both their uses: the login
// burst announces them (shop items 132, gacha items 407) and the server sells
// them (299, 306) at the prices it announced.
struct DevShopOffer {
    std::int32_t id = 0, group = 0;
    std::uint8_t open = 0;
    std::int32_t productType = 0, productCount = 0, priceType1 = 0, price1 = 0, productID1 = 0, priceType2 = 0,
                 price2 = 0, productID2 = 0;
};

struct DevGachaOffer {
    std::int32_t id = 0, priceType1 = 0, price1 = 0, priceType2 = 0, price2 = 0;
};

// The sample's "shop" list; a fault in the reader for a malformed or missing one.
std::vector<DevShopOffer> ReadShopOffers(game::JsonFieldReader& reader, const nlohmann::json& sample);
// The sample's "gacha" "offers"; none (and no fault) for a sample without a "gacha" section.
std::vector<DevGachaOffer> ReadGachaOffers(game::JsonFieldReader& reader, const nlohmann::json& sample);

// What an offer of two price slots costs in a price type of a purchase: 7
// (money) is the slot of type 7, 8 or 9 (gold) the slot of type 8 or 9. An offer
// priced in neither slot (a text item, the tutorial's pack) costs nothing in
// either; one that has prices but none of that currency is not sold for it
// (none).
std::optional<std::int32_t> PriceIn(std::uint8_t priceType, std::int32_t type1, std::int32_t price1,
                                    std::int32_t type2, std::int32_t price2);

} // namespace devserver
