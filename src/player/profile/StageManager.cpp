/*
 * Keeps the stage records in a vector sorted by id and answers the lobby's questions from them and
 * from the progress bits. Reload merges the design table into the records and rebuilds the links
 * and the hero index, so it has to run after each design load. Progress lives apart from the
 * records, in bit arrays that a reload does not touch. Single-stage reads and writes of progress
 * pass through ReadBit and WriteBit, which choose between a stage's own bit and its group's.
 */
#include "player/profile/StageManager.h"

#include "battle/NetBattleReportServices.h"
#include "design/StageDataPacket.h"
#include "player/SortedById.h"

#include <algorithm>

namespace game {

namespace {

template <class Array>
std::vector<std::int32_t> CopyOf(const Array& values)
{
    return std::vector<std::int32_t>(values.begin(), values.end());
}

// Guards the star arrays, which have exactly MAX_STAR_NUM elements and are indexed without a
// further check.
bool ValidStar(int n) { return n >= 0 && n < StageManager::MAX_STAR_NUM; }

} // namespace

void SingleStageBase::Reload()
{
    const StageDataPacket* table = StageDataPacket::Instance();
    if (const StageGameData* row = table ? table->GetData(ID) : nullptr)
        Reload(*row);
}

void SingleStageBase::Reload(const StageGameData& row)
{
    Group = row.group;
    Name = std::string(row.name.view());
    Description = CopyOf(row.comment);
    EventDiffculty = row.event_difficulty;
    CostAP = row.ap;
    CostType = row.costType;
    CostNum = row.cost;
    SortID = row.sortid;
    needHero = CopyOf(row.needhero);
    defaultHero = CopyOf(row.default_hero);
    ShowBoss = CopyOf(row.showboss);
    ShowBossRankScore = row.showboss_rank;
    IfOpen = row.ifopen;
    OpenValue = row.openvalue;
    WinMoney = row.r_money;
    WinExp = row.r_exp;
    WinRewardType = CopyOf(row.r_type);
    WinRewardID = CopyOf(row.r_id);
    WinRewardNum = CopyOf(row.r_num);
    FirstRewardType = row.fr_type;
    FirstRewardID = row.fr_id;
    FirstRewardNum = row.fr_num;
    SpecialRewardType = row.spr_type;
    SpecialRewardID = row.spr_id;
    SpecialRewardNum = row.spr_num;
    LoseMoney = row.r_lose_money;
    LoseExp = row.r_lose_exp;
}

// The difficulty follows from the id range alone: stage 6500 is accepted for 2 and for -1, and
// refused for 1 and 3.
bool SingleStage::IsAdventureStage(int difficulty) const
{
    switch (difficulty) {
    case 1: return ID >= 4001 && ID <= 5999;
    case 2: return ID >= 6001 && ID <= 7999;
    case 3: return ID >= 8001 && ID <= 9999;
    case -1: return ID >= 4001 && ID <= 9999;
    default: return false;
    }
}

// Built on the first call, with the stage table as it is at that moment; a table loaded later
// needs a call to Reload.
StageManager& StageManager::Instance()
{
    static StageManager manager;
    return manager;
}

StageManager::StageManager() { Reload(); }

// Adds missing records, clears the derived links, then fills each record and derives them anew.
// Adding a record can move the others in memory, so pointers from GetItem or GetItemsByGroup must
// not be kept across a reload.
void StageManager::Reload()
{
    // Rows that appear with this load get their records; a record whose row
    // went keeps what it had.
    if (const StageDataPacket* table = StageDataPacket::Instance()) {
        for (int id = 1; id <= table->GetMaxID(); ++id) {
            if (table->GetData(id) == nullptr || GetItem(id) != nullptr)
                continue;
            // Inserts at the sorted place, since the binary search in GetItem depends on id order:
            // with 1, 2 and 5 present, 3 goes in before 5. The new record holds only its id until
            // the loop below fills it.
            const auto at = std::lower_bound(_itemList.begin(), _itemList.end(), id,
                                             [](const SingleStage& stage, int key) { return stage.ID < key; });
            _itemList.emplace(at, id);
        }
    }
    _heroGroup.clear();
    // Needs a pass of its own. If stage 5 is opened by stage 9, the next loop sets the link on 9
    // while handling 5; clearing inside that loop would wipe it on reaching 9.
    for (SingleStage& stage : _itemList)
        stage.NextOpenStage = 0;
    for (SingleStage& stage : _itemList) {
        stage.Reload();
        // With this mode OpenValue is the id of the stage that opens this one. When several stages
        // name the same opener, the highest id wins, as it is handled last; an unknown opener is
        // ignored.
        if (stage.IfOpen == 2) {
            if (SingleStage* opener = Find(stage.OpenValue))
                opener->NextOpenStage = stage.ID;
        }
        // Zero and negative entries are no heroes. Stages are added in id order, so each hero's
        // list is ascending.
        for (int hero : stage.needHero) {
            if (hero > 0)
                _heroGroup[hero].push_back(stage.ID);
        }
    }
}

const SingleStage* StageManager::GetItem(int id) const
{
    const auto found = FindSortedById(_itemList, id, [](const SingleStage& stage) { return stage.ID; });
    return found ? &_itemList[*found] : nullptr;
}

// The cast is sound because this method is not const, so the records it reaches are not const
// either.
SingleStage* StageManager::Find(int id) { return const_cast<SingleStage*>(GetItem(id)); }

std::vector<const SingleStage*> StageManager::GetItemsByGroup(int group) const
{
    std::vector<const SingleStage*> items;
    for (const SingleStage& stage : _itemList) {
        if (stage.Group == group)
            items.push_back(&stage);
    }
    return items;
}

// Starts from the hero's own stages and keeps those of the wanted kind. The difficulty is merely
// passed through; the practice and challenge tests ignore it. A hero no stage names gives an empty
// list.
std::vector<int> StageManager::HeroStages(int needHero, bool (*isKind)(const SingleStage&, int), int difficulty) const
{
    std::vector<int> stages;
    const auto found = _heroGroup.find(needHero);
    if (found == _heroGroup.end())
        return stages;
    for (int id : found->second) {
        const SingleStage* stage = GetItem(id);
        if (stage != nullptr && isKind(*stage, difficulty))
            stages.push_back(id);
    }
    return stages;
}

std::vector<int> StageManager::GetOpenAdventureStage(int needHero, int difficulty) const
{
    return HeroStages(needHero, [](const SingleStage& s, int d) { return s.IsAdventureStage(d); }, difficulty);
}

std::vector<int> StageManager::GetPracticeStage(int needHero) const
{
    return HeroStages(needHero, [](const SingleStage& s, int) { return s.IsPracticeStage(); }, 0);
}

std::vector<int> StageManager::GetChallengeStage(int needHero) const
{
    return HeroStages(needHero, [](const SingleStage& s, int) { return s.IsChallengeStage(); }, 0);
}

// Lists each group once, in the order of its lowest stage id of that kind. Stages without a group
// are left out. The open bit belongs to the group, so whichever of its stages is asked gives the
// same answer.
template <class IsKind>
std::vector<int> StageManager::OpenGroups(IsKind isKind) const
{
    std::vector<int> groups;
    for (const SingleStage& stage : _itemList) {
        if (!isKind(stage) || stage.Group <= 0)
            continue;
        if (std::find(groups.begin(), groups.end(), stage.Group) != groups.end())
            continue;
        if (IsStageOpen(stage.ID))
            groups.push_back(stage.Group);
    }
    return groups;
}

std::vector<int> StageManager::GetAllOpenDailyGroupID() const
{
    return OpenGroups([](const SingleStage& s) { return s.IsDailyStage(); });
}

std::vector<int> StageManager::GetAllOpenEventGroupID() const
{
    return OpenGroups([](const SingleStage& s) { return s.IsEventStage(); });
}

std::vector<int> StageManager::GetAllOpenLengendGroupID() const
{
    return OpenGroups([](const SingleStage& s) { return s.IsWeaponHuntStage(); });
}

// Gives stage ids, not groups: an open group contributes every one of its tutorial stages.
std::vector<int> StageManager::GetAllPvpTutorialStage() const
{
    std::vector<int> stages;
    for (const SingleStage& stage : _itemList) {
        if (stage.IsPVPTutorialStage() && stage.Group > 0 && IsStageOpen(stage.ID))
            stages.push_back(stage.ID);
    }
    return stages;
}

// Pick returns the group array for true and the stage array for false. A stage 1003 in group 7
// reads bit 7 of the group array; with group 0 it reads bit 1003 of the stage array. Unknown
// stages read as false.
template <class Pick>
bool StageManager::ReadBit(int id, Pick pick) const
{
    const SingleStage* stage = GetItem(id);
    if (stage == nullptr)
        return false;
    if (stage->Group > 0)
        return pick(true).GetBit(stage->Group);
    return pick(false).GetBit(id);
}

// Must choose array and bit exactly as ReadBit does, or a written flag would not be read back.
// Writing for one stage of a group changes the answer for the whole group.
template <class Pick>
void StageManager::WriteBit(int id, bool value, Pick pick)
{
    const SingleStage* stage = GetItem(id);
    if (stage == nullptr)
        return;
    if (stage->Group > 0)
        pick(true).SetBit(stage->Group, value);
    else
        pick(false).SetBit(id, value);
}

bool StageManager::IsStageOpen(int id) const
{
    return ReadBit(id, [this](bool group) -> const ServerBitArray& { return group ? _groupOpen : _stageOpen; });
}

// Counts the stars that are set, whichever they are: the first and third alone give 2. An unknown
// stage has 0 and so counts as not finished.
int StageManager::GetStarNum(int id) const
{
    int stars = 0;
    for (int n = 0; n < MAX_STAR_NUM; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (ReadBit(id, [&](bool group) -> const ServerBitArray& { return group ? _groupFinishStar[i] : _finishStar[i]; }))
            ++stars;
    }
    return stars;
}

bool StageManager::IsSpecialCollect(int id) const
{
    return ReadBit(id, [this](bool group) -> const ServerBitArray& {
        return group ? _groupSpecialCollect : _specialCollect;
    });
}

int StageManager::GetStageTowerNum(int stageID) { return NetBattleReportServices::GetStageTowerNum(stageID); }

void StageManager::SetStagefinishStar(int n, ServerBitArray array)
{
    if (ValidStar(n))
        _finishStar[static_cast<std::size_t>(n)] = std::move(array);
}

void StageManager::SetGroupfinishStar(int n, ServerBitArray array)
{
    if (ValidStar(n))
        _groupFinishStar[static_cast<std::size_t>(n)] = std::move(array);
}

void StageManager::SetStageOpen(int stageID, bool open)
{
    WriteBit(stageID, open, [this](bool group) -> ServerBitArray& { return group ? _groupOpen : _stageOpen; });
}

void StageManager::SetStagefinishStar(int stageID, int n, bool star)
{
    // Checked before the index is converted, since -1 as a size_t would become a huge index.
    if (!ValidStar(n))
        return;
    const auto i = static_cast<std::size_t>(n);
    WriteBit(stageID, star, [&](bool group) -> ServerBitArray& { return group ? _groupFinishStar[i] : _finishStar[i]; });
}

void StageManager::SetSpecialCollect(int stageID, bool collect)
{
    WriteBit(stageID, collect, [this](bool group) -> ServerBitArray& {
        return group ? _groupSpecialCollect : _specialCollect;
    });
}

} // namespace game
