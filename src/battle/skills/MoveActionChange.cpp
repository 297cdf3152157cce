#include "battle/skills/MoveActionChange.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"
#include "core/Log.h"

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
    unit.chessPosition = ParkingCell;
    target_->chessPosition = ParkingCell;
    WaitForBattleTime wait(SwapTime);
    co_yield std::move(wait);
    target_->SetPos(ownCell);
}

} // namespace game
