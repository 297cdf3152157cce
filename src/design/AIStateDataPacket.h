#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A trigger of a computer player and the state it takes when the trigger fires.
class AIStateGameData : public DesignDataItem {
public:
    std::int32_t trigType = 0;
    std::int32_t trigValue1 = 0;
    std::int32_t trigValue2 = 0;
    std::int32_t trigChance = 0;
    std::int32_t actionValue = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class AIStateDataPacket : public DesignDataTable<AIStateDataPacket, AIStateGameData> {
public:
    static constexpr std::string_view ClassName = "AIStateDataPacket";
    static constexpr std::string_view TagName = "aistate";
    static constexpr bool AutoId = false;
};

} // namespace game
