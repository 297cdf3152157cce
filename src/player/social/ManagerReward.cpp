/*
 * Collects granted rewards in a map from log type to list; reads return copies, which stay intact
 * when the stored lists are cleared.
 */
#include "player/social/ManagerReward.h"

namespace game {

ManagerReward& ManagerReward::Instance()
{
    static ManagerReward instance;
    return instance;
}

// operator[] creates the list on the first reward of a log type.
void ManagerReward::AddReward(std::int32_t log_type, const SingleReward& data) { _rewardList[log_type].push_back(data); }

std::vector<SingleReward> ManagerReward::GetRewardList(std::int32_t log_type) const
{
    const auto found = _rewardList.find(log_type);
    return found == _rewardList.end() ? std::vector<SingleReward>{} : found->second;
}

std::vector<SingleReward> ManagerReward::GetRewardListAll() const
{
    std::vector<SingleReward> all;
    // The map is ordered, so lists follow one another by ascending log type.
    for (const auto& [type, list] : _rewardList)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

int ManagerReward::GetRewardCount(std::int32_t log_type) const
{
    const auto found = _rewardList.find(log_type);
    return found == _rewardList.end() ? 0 : static_cast<int>(found->second.size());
}

void ManagerReward::ClearRewardList(std::int32_t log_type)
{
    // Uses find rather than operator[], so clearing an unknown type adds no empty list.
    const auto found = _rewardList.find(log_type);
    if (found != _rewardList.end())
        found->second.clear();
}

void ManagerReward::ClearRewardAll()
{
    _rewardList.clear();
    nLogType = nLogInfo = nOrgExp = nOrgLv = warnNote = bOpenImm = nLogNum = 0;
}

} // namespace game
