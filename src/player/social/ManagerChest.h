#pragma once

#include "core/QXTimeCost.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// The player's reward chests: four slots and the unlock queue, whose chests
// unlock one after another. The server sends the slots, the queue and the
// seconds until the whole queue is unlocked; how that time splits over the
// queued chests, and what opening one at once costs, is worked out here.
class ManagerChest {
public:
    struct Chest {
        std::uint8_t ChestType = 0; // 0: an empty slot
        bool isUnlock = false;
        std::int32_t Time = 0;
    };

    enum eUpdateType { CHEST_UPDATE_DEFINE_INFO = 1, CHEST_UPDATE_DEFINE_CHEST = 2, CHEST_UPDATE_DEFINE_UNLOCK = 3 };

    static constexpr int MAX_CHEST_NUM = 4;
    // The use numbers of the price of an unlock at once: minutes per unit,
    // cost per unit, the currency.
    static constexpr int USE_NUM_TYPE_CHEST_UNLOCK_TIME = 45;
    static constexpr int USE_NUM_TYPE_CHEST_UNLOCK_GOLD = 46;
    static constexpr int USE_NUM_TYPE_CHEST_UNLOCK_GOLD_ID = 47;

    static ManagerChest& Instance();

    // Four empty slots and an empty queue.
    void Clear();

    void SetTime(std::uint64_t seconds);
    // Whole seconds until the whole queue is unlocked; 0 once over.
    int GetTime();
    void SetUnlockSize(std::uint8_t size) { _UnlockSize = size; }
    std::uint8_t GetUnlockSize() const { return _UnlockSize; }
    // The design's unlock time of a chest type; 0 without a row.
    static int GetUnlockTime(int chestType);
    int GetChestNum() const;
    int GetUnlockChestNum() const;
    // Time of the first queued chest still locked; 0 when none is.
    int GetFirstChestTime() const;
    // Splits the time left over the queue: the chests at its back keep their
    // whole unlock times, the one unlocking now gets what remains, those in
    // front of it are unlocked.
    void UpdateChestTime();
    // The price of opening the queued chest at `idx` at once; none for an
    // index outside the queue or a unit time (use number 45) of 0 or below.
    std::optional<int> GetPrice(int idx) const;

    // Server message: the slots and the queue, all locked.
    void SetChests(const std::array<std::uint8_t, MAX_CHEST_NUM>& types);
    void SetUnlockList(const std::vector<std::uint8_t>& types);

    std::array<Chest, MAX_CHEST_NUM> ChestArray{};
    std::vector<Chest> UnlockList;
    std::uint8_t NewChestType = 0;

private:
    ManagerChest() { Clear(); }

    std::uint8_t _UnlockSize = 0;
    QXTimeCost _UnlockTime;
};

} // namespace game
