/*
 * Declares a shop offer row, its flag bits and the table type. The row has two bases, one for
 * table rows and one for the columns it shares as OfferColumns.
 */
#pragma once

#include "design/DesignColumnGroups.h"
#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A shop offer.
class ShopGameData : public DesignDataItem, public OfferColumns {
public:
    // These are single bits that add up: 12 is 8 + 4, SHOP_FLAG_TOP with SHOP_FLAG_SALEOFF. The
    // numbering has gaps, going from 8 to 256 and from 2048 to 8192.
    static constexpr std::int32_t SHOP_FLAG_NEW = 1;
    static constexpr std::int32_t SHOP_FLAG_HOT = 2;
    static constexpr std::int32_t SHOP_FLAG_SALEOFF = 4;
    static constexpr std::int32_t SHOP_FLAG_TOP = 8;
    static constexpr std::int32_t SHOP_FLAG_ACTIVITY = 256;
    static constexpr std::int32_t SHOP_FLAG_CLIENT_HIDE = 512;
    static constexpr std::int32_t SHOP_FLAG_SHOW_TEXT = 1024;
    static constexpr std::int32_t SHOP_FLAG_NO_SALE = 2048;
    static constexpr std::int32_t SHOP_FLAG_DAILY_SALE = 8192;

    // Group .. Price2 (OfferColumns), with the count column "ProductCount".
    std::int32_t ProductCount = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class ShopDataPacket : public DesignDataTable<ShopDataPacket, ShopGameData> {
public:
    static constexpr std::string_view ClassName = "ShopDataPacket";
    static constexpr std::string_view TagName = "shop";
    static constexpr bool AutoId = false;
};

} // namespace game
