/*
 * Paces a dash so that steps later in the path wait longer, up to the full moveTime.
 */
#include "battle/skills/MoveActionDash.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"

namespace game {

MoveActionDash::MoveActionDash(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Dash;
    moveTime = 0.15f;
}

Task MoveActionDash::MoveAnim()
{
    // On a path of four cells, index 0 gives 0.25 and waits 0.15 * 0.0625, about 0.009 s; index 3
    // gives 1 and waits 0.15 s. The path must hold at least one cell.
    const float share = static_cast<float>(index + 1) / static_cast<float>(path_.size());
    WaitForBattleTime wait(moveTime * share * share);
    co_yield std::move(wait);
}

} // namespace game
