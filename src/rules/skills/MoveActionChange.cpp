#include "rules/skills/MoveActionChange.h"

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveTweens.h"
#include "core/Log.h"
#include "engine/tween/Ease.h"

namespace game {
namespace {

// Where the two units wait during the swap: off the board, so no search finds
// them there. They are parked by position only, never by a board move, since
// a board move rebuilds the unit's 6 x 8 tables from its cell.
constexpr MapVector ParkingCell{10, 10};

} // namespace

MoveActionChange::MoveActionChange(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Change;
    moveTime = 0.25f;
}

Task MoveActionChange::MoveAnim()
{
    CharObject& unit = Unit();
    const MapVector ownCell = unit.chessPosition;
    if (!target_) {
        Log::Error("MoveActionChange Target is NULL!!!");
        co_return;
    }
    const MapVector otherCell = path_.front();
    const glm::vec3 ownWorld = Map::MapToWorldPoint(ownCell, unit.volume);
    const glm::vec3 otherWorld = Map::MapToWorldPoint(otherCell, unit.volume);
    for (CharObject* swapped : {&unit, target_}) {
        swapped->BorderActive(false);
        MoveTweens::CompleteAll(*swapped);
        swapped->chessPosition = ParkingCell;
    }
    MoveTweens::LeapAcross(*target_, ownWorld, 0.25f, ownCell.y < otherCell.y);
    MoveTweens::LeapAcross(unit, otherWorld, 0.25f, otherCell.y < ownCell.y);
    MoveTweens::ScaleThereAndBack(*target_, 1.5f, 0.28f, engine::Ease::OutCubic);
    MoveTweens::ScaleThereAndBack(unit, 1.5f, 0.28f, engine::Ease::OutCubic);
    WaitForBattleTime wait(SwapTime);
    co_yield std::move(wait);
    unit.SetVisualPos(otherCell, 0.0f);
    unit.BorderActive(true);
    target_->SetVisualPos(ownCell, 0.0f);
    target_->SetPos(ownCell);
    target_->BorderActive(true);
}

} // namespace game
