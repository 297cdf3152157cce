#pragma once

#include "core/JsonFieldReader.h"

namespace game {

// One offer of the development sample player's "shop" list, as both of its
// readers take it: the client's offline sample and the development server,
// which announces the offers and sells them at these prices. `Offer` is the
// reader's own record with these fields.
template <class Offer>
void ReadSampleShopOffer(JsonFieldReader& r, const JsonFieldReader::Json& item, Offer& offer)
{
    offer.id = r.Number<std::int32_t>(item, "id");
    offer.group = r.Number<std::int32_t>(item, "group");
    offer.open = r.Number<std::uint8_t>(item, "open");
    offer.productType = r.Number<std::int32_t>(item, "productType");
    offer.productCount = r.Number<std::int32_t>(item, "productCount");
    offer.priceType1 = r.Number<std::int32_t>(item, "priceType1");
    offer.price1 = r.Number<std::int32_t>(item, "price1");
    offer.productID1 = r.Number<std::int32_t>(item, "productID1");
    offer.priceType2 = r.Number<std::int32_t>(item, "priceType2");
    offer.price2 = r.Number<std::int32_t>(item, "price2");
    offer.productID2 = r.Number<std::int32_t>(item, "productID2");
}

} // namespace game
