#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One part of a random player name (first part type 0, second part type 1).
class RandomNameGameData : public DesignDataItem {
public:
    std::int32_t group = 0;
    std::int32_t type = 0;
    std::string name;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class RandomNameDataPacket : public DesignDataTable<RandomNameDataPacket, RandomNameGameData> {
public:
    static constexpr std::string_view ClassName = "RandomNameDataPacket";
    static constexpr std::string_view TagName = "randomname";
    static constexpr bool AutoId = true;
};

} // namespace game
