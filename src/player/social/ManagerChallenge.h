#pragma once

#include "core/QXTimeCost.h"
#include "core/ServerBitArray.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// One step of a PvP challenge group, as the design data define it.
class SingleChallengeBase {
public:
    static constexpr std::int32_t CHALLENGE_FLAG_FIRST_FREE = 1;
    static constexpr std::int32_t CHALLENGE_FLAG_ACTIVITY = 2;
    static constexpr std::size_t WinRewardSlots = 5;

    virtual ~SingleChallengeBase() = default;

    // Re-reads the row of (group, index); an index of -1 keeps the index.
    // Without a row nothing changes.
    void Reload(int index);
    bool bIsFirstFree() const { return (nFlag & CHALLENGE_FLAG_FIRST_FREE) != 0; }

    std::int32_t nID = 0;
    std::int32_t nGroup = 0;
    std::int32_t nGroupIndex = 0;
    std::string szName;
    std::string szComment;
    std::int32_t nFlag = 0;
    std::int32_t nLimitHero = 0;
    std::array<std::int32_t, WinRewardSlots> WinRewardType{};
    std::array<std::int32_t, WinRewardSlots> WinRewardID{};
    std::array<std::int32_t, WinRewardSlots> WinRewardNum{};
    std::int32_t SpecialRewardType = 0;
    std::int32_t SpecialRewardID = 0;
    std::int32_t SpecialRewardNum = 0;
    std::array<std::int32_t, 2> PriceType{};
    std::array<std::int32_t, 2> PriceID{};
    std::array<std::int32_t, 2> Price{};
};

// A step with the server's state of its group (kept on the group's first
// step).
class SingleChallenge : public SingleChallengeBase {
public:
    SingleChallenge(int group, int index);

    // Texts of the countdowns of a timed event; empty otherwise.
    std::string szStartTimeTimeString();
    std::string szEndTimeTimeString();

    bool bStatus = false;
    std::int32_t nBuyCount = 0;
    QXTimeCost StartTime;
    QXTimeCost EndTime;
};

// The PvP challenge groups of the design data with the server's state: open
// groups, their prices and timers, the joined group with its wins and
// losses, the collected rewards.
class ManagerChallenge {
public:
    using ChallengePtr = std::shared_ptr<SingleChallenge>;

    enum eUpdateType {
        CHALLENGE_SERIAL_DATA_DIRTY_FIRST = 101,
        CHALLENGE_SERIAL_DATA_DIRTY_JOIN_INFO = 102,
        CHALLENGE_SERIAL_DATA_RELOAD_ALL = 103,
        CHALLENGE_SERIAL_DATA_DIRTY_SP_REWARD = 104,
        CHALLENGE_SERIAL_DATA_DIRTY_REWARD = 105,
        CHALLENGE_SERIAL_DATA_DIRTY_COMPLETED = 106,
    };

    static ManagerChallenge& Instance();

    // One record per row of every group of the design data.
    void Init();
    // Every record re-reads its row (the table's prices come back). Groups
    // the table gained since the last build are built then.
    void Reload();

    std::vector<ChallengePtr> GetListByGroup(int group) const;
    // The record, or a new unstored record of group 0 for a group not held
    // or an index outside it.
    ChallengePtr GetChallengeInfo(int groupID, int index) const;
    ChallengePtr currentChallenge() const
    {
        return GetChallengeInfo(static_cast<int>(dwJoinChallengeGroup), 0);
    }
    std::vector<ChallengePtr> GetAllChallenge() const;
    // The server state of `info`'s group onto its first record.
    void AddItem(const SingleChallenge& info);
    void SetJoinChallengeInfo(std::uint32_t type, std::int32_t win, std::int32_t lose);
    void SetSpRewardStatus(ServerBitArray bits) { _spRewardStatus = std::move(bits); }
    void SetRewardStatus(ServerBitArray bits) { _rewardStatus = std::move(bits); }
    void SetCompletedStatus(ServerBitArray bits) { _completedStatus = std::move(bits); }
    bool IsJoinChallenge(int group) const;
    // A group is joined and its wins reach `index` (the group is not compared).
    bool IsChallengeFinish(int group, int index) const;
    bool IsSpRewardCollect(int group, int index) const;
    bool IsChallengeCompleted(int group) const;

    std::uint32_t dwJoinChallengeGroup = 0;
    std::int32_t nWinsNum = 0;
    std::int32_t nLoseNum = 0;

private:
    ManagerChallenge() { Init(); }

    std::map<int, std::vector<ChallengePtr>> _challengeList;
    ServerBitArray _spRewardStatus;
    ServerBitArray _rewardStatus;
    ServerBitArray _completedStatus;
};

} // namespace game
