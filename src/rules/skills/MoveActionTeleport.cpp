#include "rules/skills/MoveActionTeleport.h"

#include "rules/board/CharObject.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveTweens.h"

namespace game {

MoveActionTeleport::MoveActionTeleport(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Teleport;
    moveTime = 0.05f;
}

Task MoveActionTeleport::MoveAnim()
{
    CharObject& unit = Unit();
    unit.BorderActive(false);
    MoveTweens::CompleteAll(unit);
    // Only the model leaves the board; the unit's cell changes after the wait.
    unit.SetVisualPos(MapVector(10, 10), 0.0f);
    WaitForBattleTime wait(moveTime);
    co_yield std::move(wait);
    unit.SetVisualPos(path_[static_cast<std::size_t>(index)], 0.0f);
    unit.BorderActive(true);
}

} // namespace game
