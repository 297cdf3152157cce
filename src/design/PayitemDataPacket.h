/*
 * Declares a store item row, its flag bits and the table type for such rows.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// An item bought with real money in the platform's store.
class PayitemGameData : public DesignDataItem {
public:
    // The two constants are bits of the flag member, so 3 means both are set. Test them with a
    // mask, as comparing flag with 1 would miss that case.
    static constexpr std::int32_t PAYITEM_FLAG_ONSALE = 1;
    static constexpr std::int32_t PAYITEM_FLAG_ACTIVITY = 2;

    std::int32_t icon = 0;
    std::int32_t group = 0;
    std::int32_t showindex = 0;
    DesignString comment;
    std::int32_t type = 0;
    std::int32_t flag = 0;
    std::int32_t count = 0;
    std::int32_t bonus = 0;
    std::int32_t totalcount = 0;
    std::int32_t priceNT = 0;
    std::int32_t price = 0;
    std::int32_t spcheckcode = 0;
    std::int32_t mailreward = 0;
    // The product id is text, unlike the integer columns around it.
    DesignString productid;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class PayitemDataPacket : public DesignDataTable<PayitemDataPacket, PayitemGameData> {
public:
    static constexpr std::string_view ClassName = "PayitemDataPacket";
    static constexpr std::string_view TagName = "payitem";
    static constexpr bool AutoId = false;
};

} // namespace game
