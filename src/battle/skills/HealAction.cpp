/*
 * Heals the actor, then notes the heal in the battle record of the use if there is a scene and a
 * record.
 */
#include "battle/skills/HealAction.h"

#include "battle/board/BattleSceneServices.h"
#include "battle/board/CharObject.h"
#include "battle/board/RecordManager.h"

namespace game {

Task HealAction::Action()
{
    healed_ = actor()->Heal(healPoint_);
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        if (BattleRecord* record = scene->recordManager().GetRecord(recordID)) {
            // The record gets what Heal returned, not the requested healPoint_. Without a record
            // the heal itself still stands.
            record->AddEvent(*actor(), HistoryCType::Heal, healed_);
        }
    }
    co_return;
}

} // namespace game
