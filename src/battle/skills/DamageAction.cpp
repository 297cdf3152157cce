/*
 * Deals the stored damage from the actor to the target; with no target set, the action ends
 * without doing anything.
 */
#include "battle/skills/DamageAction.h"

#include "battle/board/CharObject.h"

namespace game {

Task DamageAction::Action()
{
    if (target_) {
        actor()->DealDamage(target_, damage_);
    }
    co_return;
}

} // namespace game
