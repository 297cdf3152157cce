/*
 * Keeps a stage's turn counters, turn money and tagged cells. Both counters start at -1, so the
 * first OnNextTurn brings them to 0.
 */
#include "battle/board/BattleEventManager.h"

#include "battle/board/BattleArithmetic.h"

namespace game {

BattleEventManager::BattleEventManager(int turnLimit, int turnDollar)
    : currTurnDollar_(turnDollar), turnLimit_(turnLimit)
{
}

void BattleEventManager::OnNextTurn()
{
    // A turn is also a sub-turn: turn, sub-turn, turn from the start leaves turn 1 and sub-turn 2.
    currTurn_ += 1;
    currSubTurn_ += 1;
}

void BattleEventManager::OnNextSubTurn()
{
    currSubTurn_ += 1;
}

void BattleEventManager::AddTurnDollar(int amount)
{
    const std::int32_t sum = BattleArithmetic::WrapAdd(currTurnDollar_, amount);
    // With 30 in hand, an amount of -50 leaves 0.
    currTurnDollar_ = sum < 0 ? 0 : sum;
}

void BattleEventManager::AddTag(int tag, TagRecord record)
{
    tagList_[tag].push_back(record);
}

std::vector<MapVector> BattleEventManager::GetAllTagPosition(int tag) const
{
    std::vector<MapVector> cells;
    if (const auto* records = TagRecords(tag)) {
        for (const TagRecord& record : *records) {
            cells.push_back(record.pos);
        }
    }
    return cells;
}

const std::vector<BattleEventManager::TagRecord>* BattleEventManager::TagRecords(int tag) const
{
    // Looking up with find adds no entry for an unknown tag. The pointer returned is invalid after
    // ClearTags.
    const auto it = tagList_.find(tag);
    return it == tagList_.end() ? nullptr : &it->second;
}

} // namespace game
