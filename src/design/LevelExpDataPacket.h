/*
 * Declares a progression's experience list and the table that holds one such list per row.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The experience needed per level of one progression.
class LevelExpGameData : public DesignDataItem {
public:
    // The array length below repeats this 64, so change both together; valid indexes are 0 to 63.
    static constexpr std::int32_t MAX_EXP_NUM = 64;

    DesignFixedArray<std::int32_t, 64> exp;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class LevelExpDataPacket : public DesignDataTable<LevelExpDataPacket, LevelExpGameData> {
public:
    static constexpr std::string_view ClassName = "LevelExpDataPacket";
    static constexpr std::string_view TagName = "level";
    static constexpr bool AutoId = false;
};

} // namespace game
