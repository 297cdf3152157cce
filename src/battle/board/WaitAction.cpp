/*
 * Suspends once for seconds_ of battle time, then ends.
 */
#include "battle/board/WaitAction.h"

#include "battle/board/WaitForBattleTime.h"

namespace game {

Task WaitAction::Action()
{
    co_yield WaitForBattleTime(seconds_);
}

} // namespace game
