#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A function of the lobby and the player level that unlocks it.
class FunctionGameData : public DesignDataItem {
public:
    DesignString comment;
    std::int32_t lv = 0;
    std::int32_t tut = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class FunctionDataPacket : public DesignDataTable<FunctionDataPacket, FunctionGameData> {
public:
    static constexpr std::string_view ClassName = "FunctionDataPacket";
    static constexpr std::string_view TagName = "function";
    static constexpr bool AutoId = false;
};

} // namespace game
