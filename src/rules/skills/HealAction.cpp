/*
 * Applies the heal and logs the amount Heal returned, not the amount requested; without a scene or
 * record the heal still happens, just unlogged.
 */
#include "rules/skills/HealAction.h"

#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/RecordManager.h"

namespace game {

Task HealAction::Action()
{
    healed_ = actor()->Heal(healPoint_);
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        if (BattleRecord* record = scene->recordManager().GetRecord(recordID)) {
            record->AddEvent(*actor(), HistoryCType::Heal, healed_);
        }
    }
    co_return;
}

} // namespace game
