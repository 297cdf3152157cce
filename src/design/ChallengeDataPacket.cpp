/*
 * Serves challenge rows by group. CheckRow limits the group number, OnInit then builds the group
 * index and counts the rows of each group, and the getters answer from those two structures
 * without scanning the table.
 */
#include "design/ChallengeDataPacket.h"

#include <algorithm>

namespace game {

void ChallengeGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "name"}, name);
    v.Visit({.name = "comment"}, comment);
    v.Visit({.name = "heros"}, heros);
    v.Visit({.name = "flag"}, flag);
    v.Visit({.name = "CostType"}, CostType);
    v.Visit({.name = "CostID"}, CostID);
    v.Visit({.name = "CostCount"}, CostCount);
    v.Visit({.name = "r_type", .column = "r_type_"}, r_type);
    v.Visit({.name = "r_id", .column = "r_id_"}, r_id);
    v.Visit({.name = "r_num", .column = "r_num_"}, r_num);
    v.Visit({.name = "spr_type"}, spr_type);
    v.Visit({.name = "spr_id"}, spr_id);
    v.Visit({.name = "spr_num"}, spr_num);
}

void ChallengeDataPacket::OnInit() {
    MaxDataId = -1;
    groups_.Build(DataList, &ChallengeGameData::group);
    // Clears the counts first, so that a repeated call does not add to old ones.
    std::fill(maxId_.begin(), maxId_.end(), 0);
    // For groups 5, 5, 2 in table order, maxId_[5] ends at 2, maxId_[2] at 1 and maxGroupID_ at 2,
    // which is not the largest number.
    for (const auto& row : DataList) {
        // The group is new here when no earlier row had it.
        if (maxId_[row.group] == 0) maxGroupID_ = row.group;
        ++maxId_[row.group];
    }
}

// OnInit indexes maxId_ without a check of its own and relies on this range.
std::optional<DesignRowFault> ChallengeDataPacket::CheckRow(const ChallengeGameData& row) {
    // The group indexes the per-group row counts.
    if (row.group < 0 || row.group >= ChallengeGameData::MAX_CHALLENGEDATA_GROUP)
        return DesignRowFault{"group", "is " + std::to_string(row.group) + ", outside 0 to 100"};
    return std::nullopt;
}

// The index counts from 0 within the group, so the last valid one is GetMaxID(groupID) - 1.
const ChallengeGameData* ChallengeDataPacket::GetChallengeData(int groupID, int index) const {
    const auto* group = groups_.Find(groupID);
    if (!group || index < 0 || index >= static_cast<int>(group->size())) return nullptr;
    return (*group)[index];
}

int ChallengeDataPacket::GetMaxID(int group) const {
    if (group < 0 || group >= ChallengeGameData::MAX_CHALLENGEDATA_GROUP) return 0;
    return maxId_[group];
}

} // namespace game
