/*
 * A teleport step is one short wait of moveTime, 0.05 s as constructed; the unit's cell is not
 * changed in this animation.
 */
#include "battle/skills/MoveActionTeleport.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"

namespace game {

MoveActionTeleport::MoveActionTeleport(CharObject* unit) : MoveAction(unit)
{
    moveType = MoveType::Teleport;
    moveTime = 0.05f;
}

Task MoveActionTeleport::MoveAnim()
{
    WaitForBattleTime wait(moveTime);
    co_yield std::move(wait);
}

} // namespace game
