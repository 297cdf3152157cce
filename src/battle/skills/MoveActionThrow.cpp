/*
 * One run of the animation is a single wait of moveTime, which the constructor sets to 0.15 s.
 */
#include "battle/skills/MoveActionThrow.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"

namespace game {

MoveActionThrow::MoveActionThrow(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Jump;
    moveTime = 0.15f;
}

Task MoveActionThrow::MoveAnim()
{
    WaitForBattleTime wait(moveTime);
    co_yield std::move(wait);
}

} // namespace game
