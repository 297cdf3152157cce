#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace game {

// One granted item, with what the player received in its place (type 0:
// nothing was replaced).
class SingleReward {
public:
    std::int32_t RewardType = 0;
    std::int32_t RewardID = 0;
    std::int32_t RewardCount = 0;
    std::int32_t RewardReType = 0;
    std::int32_t RewardReID = 0;
    std::int32_t RewardReCount = 0;
};

// The rewards of the last grants by log type, until a screen shows and
// clears them, and the header of the last grant message.
class ManagerReward {
public:
    static constexpr std::int32_t TOTAL_REWARD_MAIL = 1;
    static constexpr std::int32_t TOTAL_REWARD_STAGE = 3;
    static constexpr std::int32_t TOTAL_REWARD_RANK = 4;
    static constexpr std::int32_t TOTAL_REWARD_LOGIN_BONUS = 5;
    static constexpr std::int32_t TOTAL_REWARD_ACTIVITY = 6;
    static constexpr std::int32_t TOTAL_REWARD_LOTTERY = 7;
    static constexpr std::int32_t TOTAL_REWARD_SHOP = 8;

    static ManagerReward& Instance();

    void AddReward(std::int32_t log_type, const SingleReward& data);
    // The stored list, or a new empty one that is not stored.
    std::vector<SingleReward> GetRewardList(std::int32_t log_type) const;
    // Every reward, list after list.
    std::vector<SingleReward> GetRewardListAll() const;
    int GetRewardCount(std::int32_t log_type) const;
    void ClearRewardList(std::int32_t log_type);
    // Every list and the header.
    void ClearRewardAll();

    std::int32_t nLogType = 0;
    std::int32_t nLogInfo = 0;
    std::int32_t nOrgExp = 0;
    std::int32_t nOrgLv = 0;
    std::int32_t warnNote = 0;
    std::int32_t bOpenImm = 0;
    std::int32_t nLogNum = 0;

private:
    ManagerReward() { ClearRewardAll(); }

    std::map<std::int32_t, std::vector<SingleReward>> _rewardList;
};

} // namespace game
