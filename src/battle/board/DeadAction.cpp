#include "battle/board/DeadAction.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"

namespace game {

Task DeadAction::Action()
{
    CharObject* unit = actor();
    if (!unit || !unit->isDead()) {
        co_return;
    }
    co_yield WaitForBattleTime(0.2f);
    unit->ProcessOnDead(killer_, killType_);
}

} // namespace game
