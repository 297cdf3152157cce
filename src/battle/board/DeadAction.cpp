/*
 * Runs a unit's death: die animation and sound first, then, after 0.2 of battle time, the unit's
 * own death processing. It ends at once for a missing or living unit.
 */
#include "battle/board/DeadAction.h"

#include "battle/board/CharObject.h"
#include "battle/board/WaitForBattleTime.h"

namespace game {

namespace {

// The model's "die" animation state.
constexpr int DieAnim = 12;

} // namespace

Task DeadAction::Action()
{
    CharObject* unit = actor();
    if (!unit || !unit->isDead()) {
        co_return;
    }
    unit->SetAnim(DieAnim, true, 1.0f, false);
    unit->PlaySound(CharObject::CharSoundType::dieSound);
    co_yield WaitForBattleTime(0.2f);
    unit->ProcessOnDead(killer_, killType_);
}

} // namespace game
