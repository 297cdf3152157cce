/*
 * Runs three stages in turn: the effect, a heal sized by the would-be damage, and the real damage
 * logic.
 */
#include "rules/skills/Skill_2631.h"

#include <algorithm>

#include "rules/board/BattleRecord.h"
#include "rules/board/CharObject.h"
#include "rules/skills/PatternSkillSupport.h"
#include "rules/skills/SkillDamageGroup.h"

namespace game {

Task Skill_2631::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    CharObject& caster = *actor();
    if (!hurtList_.empty()) {
        // Worked out before the damage logic touches the target; with an empty hit list there is
        // no heal.
        const DamageGroup would = SkillDamageGroup::Create(*skillData_, caster, hurtList_.front());
        const int healed = caster.Heal(std::max(would.GetBaseTotalDamage(), 0));
        // The record gets what Heal returned, not the amount asked for.
        if (BattleRecord* record = PatternSkillSupport::RecordOf(recordID)) {
            record->AddEvent(caster, HistoryCType::Heal, healed);
        }
    }
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
}

} // namespace game
