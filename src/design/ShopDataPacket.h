#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A shop offer.
class ShopGameData : public DesignDataItem {
public:
    static constexpr std::int32_t SHOP_FLAG_NEW = 1;
    static constexpr std::int32_t SHOP_FLAG_HOT = 2;
    static constexpr std::int32_t SHOP_FLAG_SALEOFF = 4;
    static constexpr std::int32_t SHOP_FLAG_TOP = 8;
    static constexpr std::int32_t SHOP_FLAG_ACTIVITY = 256;
    static constexpr std::int32_t SHOP_FLAG_CLIENT_HIDE = 512;
    static constexpr std::int32_t SHOP_FLAG_SHOW_TEXT = 1024;
    static constexpr std::int32_t SHOP_FLAG_NO_SALE = 2048;
    static constexpr std::int32_t SHOP_FLAG_DAILY_SALE = 8192;

    std::int32_t Group = 0;
    std::int32_t SortId = 0;
    std::int32_t Icon = 0;
    std::int32_t ShowID = 0;
    DesignString Name;
    DesignString Comment;
    DesignString Description;
    std::int32_t ProductCount = 0;
    std::int32_t Flag = 0;
    std::int32_t Price1 = 0;
    std::int32_t Price2 = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class ShopDataPacket : public DesignDataTable<ShopDataPacket, ShopGameData> {
public:
    static constexpr std::string_view ClassName = "ShopDataPacket";
    static constexpr std::string_view TagName = "shop";
    static constexpr bool AutoId = false;
};

} // namespace game
