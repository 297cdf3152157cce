/*
 * Declares a gacha offer and the table of such offers. An offer inherits its shared columns from
 * OfferColumns and adds its own Count, and VisitFields presents both to a visitor. The table
 * passes itself to DesignDataTable as a template argument, which lets the base use its constants
 * at compile time.
 */
#pragma once

#include "design/DesignColumnGroups.h"
#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A gacha offer.
class GashaponGameData : public DesignDataItem, public OfferColumns {
public:
    // Flags are single bits: NEW | SALEOFF is 5. The bits 16 to 128 have no name here.
    static constexpr std::int32_t GASHAPON_FLAG_NEW = 1;
    static constexpr std::int32_t GASHAPON_FLAG_HOT = 2;
    static constexpr std::int32_t GASHAPON_FLAG_SALEOFF = 4;
    static constexpr std::int32_t GASHAPON_FLAG_TOP = 8;
    static constexpr std::int32_t GASHAPON_FLAG_ACTIVITY = 256;
    static constexpr std::int32_t GASHAPON_FLAG_CLIENT_HIDE = 512;
    static constexpr std::int32_t GASHAPON_FLAG_SHOW_TEXT = 1024;
    static constexpr std::int32_t GASHAPON_FLAG_NO_SALE = 2048;
    static constexpr std::int32_t GASHAPON_FLAG_NO_ITEMPACK = 4096;
    // Named SHOP but takes the next bit after 4096, so it can share a word with the others.
    static constexpr std::int32_t SHOP_FLAG_DAILY_SALE = 8192;

    // Group .. Price2 (OfferColumns), with the count column "Count".
    std::int32_t Count = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class GashaponDataPacket : public DesignDataTable<GashaponDataPacket, GashaponGameData> {
public:
    static constexpr std::string_view ClassName = "GashaponDataPacket";
    static constexpr std::string_view TagName = "gashapon";
    static constexpr bool AutoId = false;
};

} // namespace game
