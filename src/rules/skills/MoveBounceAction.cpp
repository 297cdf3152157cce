/*
 * Plays each step of a bounce as a slide with a knock-back animation and a swell in size, leaving
 * the board change to the inherited loop.
 */
#include "rules/skills/MoveBounceAction.h"

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveTweens.h"
#include "engine/tween/Ease.h"

namespace game {

MoveBounceAction::MoveBounceAction(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Bounce;
    moveTime = 0.25f;
}

Task MoveBounceAction::MoveAnim()
{
    CharObject& unit = Unit();
    unit.SetAnim(KnockbackAnim, false, 1.0f, false);
    MoveTweens::CompleteAll(unit);
    MoveTweens::MoveTo(unit, Map::MapToWorldPoint(path_[static_cast<std::size_t>(index)], unit.volume), moveTime,
                       engine::Ease::OutQuart);
    // Growing and shrinking share the step, 0.125 s each way at 0.25 s, so the size is back when
    // the wait ends.
    MoveTweens::ScaleThereAndBack(unit, 1.5f, moveTime / 2.0f, engine::Ease::OutQuint);
    WaitForBattleTime wait(moveTime);
    co_yield std::move(wait);
}

} // namespace game
