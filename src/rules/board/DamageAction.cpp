/*
 * Deals one stored hit from the actor to its target and notes the value DealDamage returns in the
 * battle record.
 */
#include "rules/board/DamageAction.h"

#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/RecordManager.h"
#include "core/Log.h"

namespace game {

Task DamageAction::Action()
{
    CharObject* attacker = actor();
    if (!attacker || !target_) {
        Log::Error("a hit without attacker or target is dropped");
        co_return;
    }
    const int value = attacker->DealDamage(target_, damage_);
    // The hit has already been dealt, so a missing scene or record only loses the history entry.
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        if (BattleRecord* record = scene->recordManager().GetRecord(recordID)) {
            record->AddEvent(*target_, HistoryCType::Damage, value);
        }
    }
}

} // namespace game
