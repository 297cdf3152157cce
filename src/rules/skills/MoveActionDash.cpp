/*
 * Plays a dash with linear tweens that last longer towards the end of the path, while the
 * inherited loop changes the board cells.
 */
#include "rules/skills/MoveActionDash.h"

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/MoveTweens.h"
#include "engine/tween/Ease.h"

namespace game {

MoveActionDash::MoveActionDash(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Dash;
    moveTime = 0.15f;
}

Task MoveActionDash::MoveAnim()
{
    // Counting from index + 1 keeps the first step above zero: three cells at 0.15 s take about
    // 0.017, 0.067 and 0.15 s.
    const float share = static_cast<float>(index + 1) / static_cast<float>(path_.size());
    const float seconds = moveTime * share * share;
    CharObject& unit = Unit();
    MoveTweens::CompleteAll(unit);
    MoveTweens::MoveTo(unit, Map::MapToWorldPoint(path_[static_cast<std::size_t>(index)], unit.volume), seconds,
                       engine::Ease::Linear);
    WaitForBattleTime wait(seconds);
    co_yield std::move(wait);
}

} // namespace game
