/*
 * Plays a throw as a straight flight with a low arc on top, then snaps the model onto the cell.
 */
#include "rules/skills/MoveActionThrow.h"

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveTweens.h"
#include "engine/tween/Ease.h"

namespace game {

MoveActionThrow::MoveActionThrow(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Jump;
    moveTime = 0.15f;
}

Task MoveActionThrow::MoveAnim()
{
    CharObject& unit = Unit();
    const MapVector cell = path_[static_cast<std::size_t>(index)];
    const glm::vec3 world = Map::MapToWorldPoint(cell, unit.volume);
    // Old tweens are completed first because the rise is relative to the height the model has at
    // that moment.
    MoveTweens::CompleteAll(unit);
    MoveTweens::MoveAcross(unit, world, moveTime, engine::Ease::Linear, engine::Ease::Linear);
    // Half the time up and half down: 0.075 s each for 0.15 s.
    MoveTweens::RiseAndFall(unit, 0.5f, moveTime / 2.0f, engine::Ease::Linear);
    WaitForBattleTime wait(moveTime);
    co_yield std::move(wait);
    unit.SetVisualPos(cell, 0.0f);
}

} // namespace game
