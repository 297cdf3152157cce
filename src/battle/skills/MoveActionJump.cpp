/*
 * A jump step is one wait of LeapTime, not of the moveTime set in the constructor; the unit is not
 * touched here.
 */
#include "battle/skills/MoveActionJump.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"

namespace game {

MoveActionJump::MoveActionJump(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Jump;
    moveTime = 0.25f;
}

Task MoveActionJump::MoveAnim()
{
    WaitForBattleTime wait(LeapTime);
    co_yield std::move(wait);
}

} // namespace game
