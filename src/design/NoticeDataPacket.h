/*
 * Declares a notice row, made of a text and two integers, and the table type for such rows.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A recurring notice.
class NoticeGameData : public DesignDataItem {
public:
    DesignString text;
    // Both integers are 0 in a row that nothing has filled.
    std::int32_t StartTime = 0;
    std::int32_t Frequency = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class NoticeDataPacket : public DesignDataTable<NoticeDataPacket, NoticeGameData> {
public:
    static constexpr std::string_view ClassName = "NoticeDataPacket";
    static constexpr std::string_view TagName = "notice";
    static constexpr bool AutoId = false;
};

} // namespace game
