#pragma once

#include "design/DesignDataTable.h"
#include "design/DesignGroupIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A challenge of a challenge group: price, hero limit and rewards.
class ChallengeGameData : public DesignDataItem {
public:
    static constexpr std::int32_t MAX_CHALLENGEDATA_GROUP = 101;
    static constexpr std::int32_t CHALLENGE_FLAG_FIRST_FREE = 1;
    static constexpr std::int32_t CHALLENGE_FLAG_ACTIVITY = 2;

    std::int32_t group = 0;
    DesignString name;
    DesignString comment;
    std::int32_t heros = 0;
    std::int32_t flag = 0;
    DesignFixedArray<std::int32_t, 2> CostType;
    DesignFixedArray<std::int32_t, 2> CostID;
    DesignFixedArray<std::int32_t, 2> CostCount;
    DesignFixedArray<std::int32_t, 5> r_type;
    DesignFixedArray<std::int32_t, 5> r_id;
    DesignFixedArray<std::int32_t, 5> r_num;
    std::int32_t spr_type = 0;
    std::int32_t spr_id = 0;
    std::int32_t spr_num = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class ChallengeDataPacket : public DesignDataTable<ChallengeDataPacket, ChallengeGameData> {
public:
    static constexpr std::string_view ClassName = "ChallengeDataPacket";
    static constexpr std::string_view TagName = "challenge";
    static constexpr bool AutoId = false;

    // The rows of a group in table order (empty for a group without rows).
    const DesignRowGroup<ChallengeGameData>& GetChallengeGroupData(int groupID) const {
        return groups_.Get(groupID);
    }
    // The row at `index` of the group, or none.
    const ChallengeGameData* GetChallengeData(int groupID, int index) const;
    // The group that appeared first last in table order.
    int GetMaxGroupID() const { return maxGroupID_; }
    // The number of rows of the group (0 outside 0 to 100).
    int GetMaxID(int group) const;
    using DesignDataTable::GetMaxID;

protected:
    void OnInit() override;
    // Bound at compile time by the decoder, which is a friend for it.
    friend DesignDataTable;
    static std::optional<DesignRowFault> CheckRow(const ChallengeGameData& row);

private:
    DesignGroupIndex<ChallengeGameData> groups_;
    int maxGroupID_ = 0;
    std::vector<int> maxId_ = std::vector<int>(ChallengeGameData::MAX_CHALLENGEDATA_GROUP);
};

} // namespace game
