/*
 * Hands the wait to a nested routine counted in battle clock steps.
 */
#include "rules/board/WaitAction.h"

#include "rules/board/WaitForBattleTime.h"

namespace game {

Task WaitAction::Action()
{
    co_yield WaitForBattleTime(seconds_);
}

} // namespace game
