#pragma once

#include "core/SingletonBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// The progress of one daily-bonus group: the rows claimed so far and the
// day count the player has reached.
class DailyBouns {
public:
    std::int32_t GroupID = 0;
    // Position of the next row to claim, the number of rows claimed.
    std::int32_t NextIndex = 0;
    // Rows up to this day can be claimed.
    std::int32_t LastDay = 0;

    // Every row of the group has been claimed (also for an unknown group).
    bool isDone() const;
    // Nothing can be claimed now.
    bool isTake() const;
};

// The daily bonuses by group, in the order the groups first arrived; group 1
// is the new-member bonus.
class ManagerDailyBonus final : public SingletonBase<ManagerDailyBonus> {
public:
    using BonusPtr = std::shared_ptr<DailyBouns>;

    // The progress of a group; a new one appended when missing and `create`,
    // else null.
    BonusPtr GetDailyBouns(std::int32_t Group, bool create);
    // The group id of the first group with something to claim now, or -1.
    std::int32_t GetUnTakeIndex() const;
    bool HasUnTakeBonus() const { return GetUnTakeIndex() != -1; }

    std::vector<BonusPtr> DailyBounsList;
};

} // namespace game
