/*
 * Describes a rune loadout row as one fixed-size list of integers, and the table type built on it.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The automatic rune loadout of one equipment case (the row id).
class AutoRunesGameData : public DesignDataItem {
public:
    // Equals the array length written out below; change the two together, or loops bounded by this
    // constant will not match the array.
    static constexpr std::int32_t MAX_PARAM_NUM = 20;

    DesignFixedArray<std::int32_t, 20> Parameters;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class AutoRunesDataPacket : public DesignDataTable<AutoRunesDataPacket, AutoRunesGameData> {
public:
    static constexpr std::string_view ClassName = "AutoRunesDataPacket";
    static constexpr std::string_view TagName = "autorune";
    static constexpr bool AutoId = false;
};

} // namespace game
