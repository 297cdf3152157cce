/*
 * Answers what can be claimed by comparing each group's stored progress with its design rows,
 * which are looked up again on each call. The manager searches its groups in arrival order.
 */
#include "player/commerce/ManagerDailyBonus.h"

#include "design/DailyBonusDataPacket.h"

namespace game {

namespace {

DesignRowGroup<DailyBonusData> RowsOf(std::int32_t group)
{
    const DailyBonusDataPacket* table = DailyBonusDataPacket::Instance();
    return table ? table->GetDailyBonus(group) : DesignRowGroup<DailyBonusData>();
}

} // namespace

bool DailyBouns::isDone() const { return NextIndex >= static_cast<std::int32_t>(RowsOf(GroupID).size()); }

// With rows for days 1, 2 and 3 and NextIndex 1, LastDay 2 leaves row 1 claimable (false), LastDay
// 1 does not (true). Testing isDone first keeps the index within the rows.
bool DailyBouns::isTake() const
{
    if (isDone() || NextIndex < 0)
        return true;
    return RowsOf(GroupID)[static_cast<std::size_t>(NextIndex)]->day > LastDay;
}

ManagerDailyBonus::BonusPtr ManagerDailyBonus::GetDailyBouns(std::int32_t Group, bool create)
{
    for (const BonusPtr& bonus : DailyBounsList)
        if (bonus->GroupID == Group)
            return bonus;
    if (!create)
        return nullptr;
    auto bonus = std::make_shared<DailyBouns>();
    bonus->GroupID = Group;
    DailyBounsList.push_back(bonus);
    return bonus;
}

std::int32_t ManagerDailyBonus::GetUnTakeIndex() const
{
    for (const BonusPtr& bonus : DailyBounsList)
        if (!bonus->isTake())
            return bonus->GroupID;
    return -1;
}

} // namespace game
