/*
 * Builds one record per design row, grouped by group number, and lays the server's state over the
 * first record of each group. Init creates records that know just their group and index; Reload
 * then fills in ids, texts, rewards and prices from the design tables. Server updates arrive
 * through AddItem and the setters, and the query methods combine both sources. Lists returned to
 * callers are copies, but their records are shared with the manager.
 */
#include "player/social/ManagerChallenge.h"

#include "design/ChallengeDataPacket.h"
#include "design/GameData.h"

namespace game {

namespace {

// Copies as many entries as both sides have. A shorter source leaves the remaining target slots at
// their previous values, and a longer one is cut off.
template <std::size_t N, class Source>
void CopyArray(std::array<std::int32_t, N>& target, const Source& source)
{
    for (std::size_t i = 0; i < N && i < source.size(); ++i)
        target[i] = source[i];
}

std::string TimeText(QXTimeCost& countdown, std::int32_t flag)
{
    // The flag is a bit test: 3 (first free and activity) passes because 3 & 2 is 2, while 1 gives
    // an empty text. A countdown that has run out gives an empty text too.
    if ((flag & SingleChallengeBase::CHALLENGE_FLAG_ACTIVITY) == 0 || countdown.IsTimeUp())
        return {};
    return countdown.GetTimeString(1);
}

} // namespace

void SingleChallengeBase::Reload(int index)
{
    // Stored first because the lookup below uses it; -1 is how ManagerChallenge::Reload refreshes
    // a record in place.
    if (index != -1)
        nGroupIndex = index;
    const ChallengeGameData* row = GameData::Instance().GetChallengeData(nGroup, nGroupIndex);
    if (row == nullptr)
        return;
    nID = row->id;
    nGroup = row->group;
    nFlag = row->flag;
    szName = std::string(row->name.view());
    szComment = std::string(row->comment.view());
    nLimitHero = row->heros;
    CopyArray(WinRewardType, row->r_type);
    CopyArray(WinRewardID, row->r_id);
    CopyArray(WinRewardNum, row->r_num);
    SpecialRewardType = row->spr_type;
    SpecialRewardID = row->spr_id;
    SpecialRewardNum = row->spr_num;
    CopyArray(PriceType, row->CostType);
    CopyArray(PriceID, row->CostID);
    CopyArray(Price, row->CostCount);
}

SingleChallenge::SingleChallenge(int group, int index)
{
    // Sets the lookup key without reading the row, so nID, the texts and the prices stay at their
    // defaults until Reload is called.
    nGroup = group;
    nGroupIndex = index;
}

std::string SingleChallenge::szStartTimeTimeString() { return TimeText(StartTime, nFlag); }
std::string SingleChallenge::szEndTimeTimeString() { return TimeText(EndTime, nFlag); }

ManagerChallenge& ManagerChallenge::Instance()
{
    static ManagerChallenge instance;
    return instance;
}

void ManagerChallenge::Init()
{
    _challengeList.clear();
    const ChallengeDataPacket* table = ChallengeDataPacket::Instance();
    if (table == nullptr)
        return;
    for (int group = 1; group <= table->GetMaxGroupID(); ++group) {
        // The subscript creates an entry even for a group number without rows. That keeps the
        // map's size equal to GetMaxGroupID, which the shape check in Reload depends on.
        std::vector<ChallengePtr>& list = _challengeList[group];
        const std::size_t rows = table->GetChallengeGroupData(group).size();
        for (std::size_t i = 0; i < rows; ++i)
            list.push_back(std::make_shared<SingleChallenge>(group, static_cast<int>(i)));
    }
}

void ManagerChallenge::Reload()
{
    // Made before the first design load, the manager has no groups yet.
    const ChallengeDataPacket* table = ChallengeDataPacket::Instance();
    // The layout matches when the group count and each group's row count are unchanged. If one
    // group grows from 5 rows to 6, everything is rebuilt and the status, buy counts and timers
    // held on the old records are lost. With an unchanged layout those survive, as the row refresh
    // does not touch them. A null table also leads to Init, which leaves the list empty.
    bool sameShape = table != nullptr && static_cast<int>(_challengeList.size()) == table->GetMaxGroupID();
    for (const auto& [group, list] : _challengeList)
        sameShape = sameShape && list.size() == table->GetChallengeGroupData(group).size();
    if (!sameShape)
        Init();
    for (const auto& [group, list] : _challengeList)
        for (const ChallengePtr& challenge : list)
            challenge->Reload(-1);
}

std::vector<ManagerChallenge::ChallengePtr> ManagerChallenge::GetListByGroup(int group) const
{
    const auto found = _challengeList.find(group);
    return found == _challengeList.end() ? std::vector<ChallengePtr>{} : found->second;
}

ManagerChallenge::ChallengePtr ManagerChallenge::GetChallengeInfo(int groupID, int index) const
{
    const auto found = _challengeList.find(groupID);
    if (found == _challengeList.end() || index < 0 || index >= static_cast<int>(found->second.size()))
        return std::make_shared<SingleChallenge>(0, 0);
    return found->second[static_cast<std::size_t>(index)];
}

std::vector<ManagerChallenge::ChallengePtr> ManagerChallenge::GetAllChallenge() const
{
    std::vector<ChallengePtr> all;
    // One entry per group in ascending group number; a group without rows contributes the unstored
    // record of group 0.
    for (const auto& [group, list] : _challengeList)
        all.push_back(GetChallengeInfo(group, 0));
    return all;
}

void ManagerChallenge::AddItem(const SingleChallenge& info)
{
    const auto found = _challengeList.find(info.nGroup);
    if (found == _challengeList.end() || found->second.empty())
        return;
    // Id, texts, flag and rewards stay as the design gave them. All price slots are overwritten,
    // so info must carry complete prices, not just changed ones.
    SingleChallenge& first = *found->second.front();
    first.bStatus = info.bStatus;
    first.nBuyCount = info.nBuyCount;
    first.StartTime = info.StartTime;
    first.EndTime = info.EndTime;
    first.PriceType = info.PriceType;
    first.PriceID = info.PriceID;
    first.Price = info.Price;
}

void ManagerChallenge::SetJoinChallengeInfo(std::uint32_t type, std::int32_t win, std::int32_t lose)
{
    dwJoinChallengeGroup = type;
    nWinsNum = win;
    nLoseNum = lose;
}

bool ManagerChallenge::IsJoinChallenge(int group) const
{
    // Group 0 asks whether any group is joined, since 0 in dwJoinChallengeGroup means none.
    if (group == 0)
        return dwJoinChallengeGroup != 0;
    return static_cast<std::uint32_t>(group) == dwJoinChallengeGroup;
}

// With 3 wins, indexes 0 to 3 count as finished and 4 does not; index 0 holds as soon as a group
// is joined.
bool ManagerChallenge::IsChallengeFinish(int, int index) const { return dwJoinChallengeGroup != 0 && nWinsNum >= index; }

bool ManagerChallenge::IsSpRewardCollect(int group, int index) const
{
    // These bits are numbered by the row's nID, so the record must have been reloaded first; the
    // completed bits below are numbered by group.
    return _spRewardStatus.GetBit(GetChallengeInfo(group, index)->nID);
}

bool ManagerChallenge::IsChallengeCompleted(int group) const { return _completedStatus.GetBit(group); }

} // namespace game
