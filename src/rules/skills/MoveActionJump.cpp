/*
 * Plays a jump as tweens for flight, height and size that start together, then snaps the model
 * onto the cell after a fixed wait.
 */
#include "rules/skills/MoveActionJump.h"

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveTweens.h"
#include "engine/tween/Ease.h"

namespace game {

MoveActionJump::MoveActionJump(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Jump;
    moveTime = 0.25f;
}

Task MoveActionJump::MoveAnim()
{
    CharObject& unit = Unit();
    const MapVector cell = path_.front();
    unit.BorderActive(false);
    MoveTweens::CompleteAll(unit);
    MoveTweens::LeapAcross(unit, Map::MapToWorldPoint(cell, unit.volume), 0.25f, cell.y < unit.chessPosition.y);
    // Rise and fall take 0.28 s each and so fill the 0.56 s of LeapTime; the sideways flight is
    // over at 0.25 s.
    MoveTweens::RiseAndFall(unit, 1.0f, 0.28f, engine::Ease::OutCubic);
    MoveTweens::ScaleThereAndBack(unit, 1.5f, 0.28f, engine::Ease::OutCubic);
    WaitForBattleTime wait(LeapTime);
    co_yield std::move(wait);
    unit.SetVisualPos(cell, 0.0f);
    unit.BorderActive(true);
}

} // namespace game
