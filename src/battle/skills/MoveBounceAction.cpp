/*
 * One knock-back step lasts a single wait of moveTime, which the constructor sets to 0.25 s.
 */
#include "battle/skills/MoveBounceAction.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"

namespace game {

MoveBounceAction::MoveBounceAction(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Bounce;
    moveTime = 0.25f;
}

Task MoveBounceAction::MoveAnim()
{
    WaitForBattleTime wait(moveTime);
    co_yield std::move(wait);
}

} // namespace game
