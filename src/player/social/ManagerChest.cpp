/*
 * Tracks the chest slots and the unlock queue, and derives each queued chest's remaining time from
 * a single countdown for the whole queue. SetUnlockList and SetTime supply the inputs, then
 * UpdateChestTime writes Time and isUnlock into the queue. GetUnlockChestNum, GetFirstChestTime
 * and GetPrice read those stored values, so they are as fresh as the last update.
 */
#include "player/social/ManagerChest.h"

#include "design/ChestDataPacket.h"
#include "design/GameData.h"

#include <cmath>

namespace game {

ManagerChest& ManagerChest::Instance()
{
    static ManagerChest instance;
    return instance;
}

void ManagerChest::Clear()
{
    ChestArray.fill(Chest{});
    UnlockList.clear();
}

void ManagerChest::SetTime(std::uint64_t seconds)
{
    _UnlockTime = QXTimeCost();
    _UnlockTime.Start(static_cast<float>(seconds));
}

int ManagerChest::GetTime() { return static_cast<int>(_UnlockTime.GetLifeSeconds()); }

int ManagerChest::GetUnlockTime(int chestType)
{
    const ChestGameData* row = GameData::Instance().GetChestData(chestType);
    return row ? row->Time : 0;
}

int ManagerChest::GetChestNum() const
{
    int count = 0;
    for (const Chest& chest : ChestArray)
        if (chest.ChestType != 0)
            ++count;
    return count;
}

int ManagerChest::GetUnlockChestNum() const
{
    int count = 0;
    for (const Chest& chest : UnlockList)
        if (chest.isUnlock)
            ++count;
    return count;
}

int ManagerChest::GetFirstChestTime() const
{
    for (const Chest& chest : UnlockList)
        if (!chest.isUnlock)
            return chest.Time;
    return 0;
}

void ManagerChest::UpdateChestTime()
{
    int left = GetTime();
    // Walks from the back because the last chest is the last to unlock. With unlock times 100,
    // 200, 300 and 350 seconds left, the last chest takes 300, the middle one gets the remaining
    // 50, and the first finds 0 left and is unlocked. Time beyond the sum of the unlock times is
    // dropped. Nothing here sets isUnlock back to false; SetUnlockList does that by rebuilding the
    // queue.
    for (auto chest = UnlockList.rbegin(); chest != UnlockList.rend(); ++chest) {
        if (left == 0) {
            chest->isUnlock = true;
            chest->Time = 0;
        }
        const int unlock = GetUnlockTime(chest->ChestType);
        if (left > unlock) {
            chest->Time = unlock;
            left -= unlock;
        } else {
            chest->Time = left;
            left = 0;
        }
    }
}

std::optional<int> ManagerChest::GetPrice(int idx) const
{
    if (idx < 0 || idx >= static_cast<int>(UnlockList.size()))
        return std::nullopt;
    const int minutes = GameData::GetUseNumValue(USE_NUM_TYPE_CHEST_UNLOCK_TIME, 0);
    if (minutes <= 0)
        return std::nullopt;
    const int time = UnlockList[static_cast<std::size_t>(idx)].Time;
    // A price of 0 means nothing is left to wait for, unlike nullopt, which means no price can be
    // given.
    if (time <= 0)
        return 0;
    const int cost = GameData::GetUseNumValue(USE_NUM_TYPE_CHEST_UNLOCK_GOLD, 0);
    // Started units are charged in full: at 10 minutes per unit and a cost of 5, 601 seconds make
    // 2 units and cost 10, while 600 seconds cost 5.
    const double units = std::ceil(static_cast<double>(time) / (static_cast<double>(minutes) * 60.0));
    return static_cast<int>(units) * cost;
}

void ManagerChest::SetChests(const std::array<std::uint8_t, MAX_CHEST_NUM>& types)
{
    for (std::size_t i = 0; i < types.size(); ++i)
        ChestArray[i] = Chest{types[i], false, 0};
}

void ManagerChest::SetUnlockList(const std::vector<std::uint8_t>& types)
{
    UnlockList.clear();
    for (std::uint8_t type : types)
        UnlockList.push_back(Chest{type, false, 0});
}

} // namespace game
