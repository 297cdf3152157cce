/*
 * Defines the chest row and its table type. The integer fields start at zero, and VisitFields
 * hands them out by reference or value under their column names, keeping names and members tied
 * together in one place.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A chest: its pictures, name and opening time.
class ChestGameData : public DesignDataItem {
public:
    std::int32_t ShapeClose = 0;
    std::int32_t ShapeOpen = 0;
    DesignString Name;
    std::int32_t Time = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class ChestDataPacket : public DesignDataTable<ChestDataPacket, ChestGameData> {
public:
    static constexpr std::string_view ClassName = "ChestDataPacket";
    static constexpr std::string_view TagName = "chest";
    static constexpr bool AutoId = false;
};

} // namespace game
