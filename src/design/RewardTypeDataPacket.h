#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A reward type's display name and limit (the row id is the reward type).
class RewardTypeGameData : public DesignDataItem {
public:
    DesignString name;
    std::int32_t max = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class RewardTypeDataPacket : public DesignDataTable<RewardTypeDataPacket, RewardTypeGameData> {
public:
    static constexpr std::string_view ClassName = "RewardTypeDataPacket";
    static constexpr std::string_view TagName = "rewardtype";
    static constexpr bool AutoId = false;
};

} // namespace game
