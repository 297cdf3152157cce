/*
 * Keeps the script's turn counters, turn money and tagged cells, and works out which cells of a
 * tag are free. AddTag stores the cells, GetAllTagPosition filters them against the living units
 * on the board, and GetTagPosition picks one of the result. That pick may draw from the battle's
 * generator, so clients stay alike only if they ask for it at the same points.
 */
#include "rules/board/BattleEventManager.h"

#include "rules/board/BattleArithmetic.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "core/Log.h"
#include "core/Random.h"
#include "design/StageDataPacket.h"

namespace game {

void BattleEventManager::OnNextTurn()
{
    // A new turn also opens a new sub-turn, so both counters move; from their initial -1 they go
    // to 0.
    currTurn_ += 1;
    currSubTurn_ += 1;
}

void BattleEventManager::OnNextSubTurn()
{
    currSubTurn_ += 1;
}

void BattleEventManager::AddTurnDollar(int amount)
{
    // The sum wraps before the floor applies: 5 and -8 give -3, stored as 0, and a sum that wraps
    // past the maximum turns negative and also ends at 0.
    const std::int32_t sum = BattleArithmetic::WrapAdd(currTurnDollar_, amount);
    currTurnDollar_ = sum < 0 ? 0 : sum;
}

void BattleEventManager::AddTag(int tag, TagRecord record)
{
    tagList_[tag].push_back(record);
}

std::vector<MapVector> BattleEventManager::GetAllTagPosition(int tag, BattleEventTagMode mode) const
{
    std::vector<MapVector> cells;
    const auto* records = TagRecords(tag);
    if (!records) {
        return cells;
    }
    BattleSceneServices* scene = BattleSceneServices::Instance();
    // Without a scene no cell counts as covered, so every recorded cell passes.
    const ChessFactory* board = scene ? &scene->chessFactory() : nullptr;
    for (const TagRecord& record : *records) {
        bool covered = false;
        if (mode != BattleEventTagMode::None && board) {
            for (const CharObject* unit : board->CharList()) {
                if (unit->isDead() || !unit->IsOnPosition(record.pos)) {
                    continue;
                }
                if (mode == BattleEventTagMode::CantStop && unit->IsStatusNoCollision()) {
                    continue;
                }
                if (mode == BattleEventTagMode::SameTag && unit->chessTag != tag) {
                    continue;
                }
                covered = true;
                break;
            }
        }
        if (!covered) {
            cells.push_back(record.pos);
        }
    }
    return cells;
}

MapVector BattleEventManager::GetTagPosition(int tag, BattleEventTagMode mode) const
{
    const std::vector<MapVector> cells = GetAllTagPosition(tag, mode);
    if (cells.empty()) {
        return MapVector::zero;
    }
    // A lone cell is returned without a draw, so the generator does not advance.
    if (cells.size() == 1) {
        return cells.front();
    }
    QxRandom::Random* random = BattleSceneServices::BattleRandom();
    if (!random) {
        Log::Error("a tag cell was to be drawn outside a battle; the first is taken");
        return cells.front();
    }
    return cells[static_cast<std::size_t>(random->Next(static_cast<std::int32_t>(cells.size())))];
}

const std::vector<BattleEventManager::TagRecord>* BattleEventManager::TagRecords(int tag) const
{
    const auto it = tagList_.find(tag);
    return it == tagList_.end() ? nullptr : &it->second;
}

} // namespace game
