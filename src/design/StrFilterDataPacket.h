#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A word or sign that names and chat texts must not contain.
class StrFilterGameData : public DesignDataItem {
public:
    static constexpr std::int32_t FILTER_TYPE_PUNCTUATION = 1;
    static constexpr std::int32_t FILTER_TYPE_SYMBOL = 2;
    static constexpr std::int32_t FILTER_TYPE_INDECENT = 3;

    DesignString text;
    std::int32_t type = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class StrFilterDataPacket : public DesignDataTable<StrFilterDataPacket, StrFilterGameData> {
public:
    static constexpr std::string_view ClassName = "StrFilterDataPacket";
    static constexpr std::string_view TagName = "strfilter";
    static constexpr bool AutoId = false;

    // Some row's text occurs in `str` (an empty text occurs everywhere).
    bool CheckFilter(std::string_view str) const;
    // The type of the first row, in table order, whose text occurs in `str`; -1 for none.
    int CheckFilterType(std::string_view str) const;
};

} // namespace game
