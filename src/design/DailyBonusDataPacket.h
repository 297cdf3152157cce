#pragma once

#include "design/DesignDataTable.h"
#include "design/DesignGroupIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One day of a daily-bonus group with up to five rewards.
class DailyBonusData : public DesignDataItem {
public:
    static constexpr std::int32_t MAX_DAILY_BONUS_NUM = 5;

    std::int32_t group = 0;
    DesignString title;
    std::int32_t icontpye = 0;
    std::int32_t iconid = 0;
    std::int32_t day = 0;
    DesignFixedArray<std::int32_t, 5> rewardtype;
    DesignFixedArray<std::int32_t, 5> rewardid;
    DesignFixedArray<std::int32_t, 5> rewardnum;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class DailyBonusDataPacket : public DesignDataTable<DailyBonusDataPacket, DailyBonusData> {
public:
    static constexpr std::string_view ClassName = "DailyBonusDataPacket";
    static constexpr std::string_view TagName = "dailybonus";
    static constexpr bool AutoId = true;

    // The rows of the bonus group in table order (empty for a group without rows).
    const DesignRowGroup<DailyBonusData>& GetDailyBonus(int id) const { return groups_.Get(id); }

protected:
    void OnInit() override { BuildGroups(groups_, &DailyBonusData::group); }

private:
    DesignGroupIndex<DailyBonusData> groups_;
};

} // namespace game
