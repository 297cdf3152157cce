/*
 * Reads the sample's shop and gacha offers through a shared JSON reader and works out what an
 * offer costs in the currency a buyer names. The returned lists carry no sign of a fault
 * themselves.
 */
#include "devserver/DevOffers.h"

#include "core/SampleShopOffer.h"

namespace devserver {

std::vector<DevShopOffer> ReadShopOffers(game::JsonFieldReader& r, const nlohmann::json& sample)
{
    std::vector<DevShopOffer> offers;
    r.Objects(sample, "shop", [&](const nlohmann::json& item) {
        DevShopOffer offer;
        game::ReadSampleShopOffer(r, item, offer);
        offers.push_back(offer);
    });
    return offers;
}

std::vector<DevGachaOffer> ReadGachaOffers(game::JsonFieldReader& r, const nlohmann::json& sample)
{
    std::vector<DevGachaOffer> offers;
    // The gacha section is optional, and without it the list is simply empty.
    if (!sample.is_object() || !sample.contains("gacha"))
        return offers;
    r.Objects(sample.at("gacha"), "offers", [&](const nlohmann::json& item) {
        // Braced initialisation fills the members by position and reads the fields from left to
        // right, so this order has to follow the struct's declaration.
        offers.push_back({r.Number<std::int32_t>(item, "id"), r.Number<std::int32_t>(item, "priceType1"),
                          r.Number<std::int32_t>(item, "price1"), r.Number<std::int32_t>(item, "priceType2"),
                          r.Number<std::int32_t>(item, "price2")});
    });
    return offers;
}

// Finds the price slot that fits the chosen currency, the first slot winning when both fit. The
// two kinds of gold are interchangeable: type 9 against slots (7, 100) and (8, 50) skips the first
// and costs 50. None means the offer can't be bought that way.
std::optional<std::int32_t> PriceIn(std::uint8_t priceType, std::int32_t type1, std::int32_t price1,
                                    std::int32_t type2, std::int32_t price2)
{
    constexpr std::int32_t Money = 7, Gold = 8, FreeGold = 9;
    const bool gold = priceType == Gold || priceType == FreeGold;
    const auto matches = [priceType, gold](std::int32_t slot) {
        return priceType == Money ? slot == Money : gold && (slot == Gold || slot == FreeGold);
    };
    // A negative price is the catalogue's "no such price".
    if (matches(type1))
        return price1 >= 0 ? std::optional(price1) : std::nullopt;
    if (matches(type2))
        return price2 >= 0 ? std::optional(price2) : std::nullopt;
    // An offer with neither slot set is free, but only for the three known currencies; another
    // price type still gets none.
    if (type1 <= 0 && type2 <= 0 && (priceType == Money || gold))
        return 0;
    return std::nullopt;
}

} // namespace devserver
