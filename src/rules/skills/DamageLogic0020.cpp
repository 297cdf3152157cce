/*
 * Shortens or clears the cooldown of one of the unit's own skills, and does nothing when the unit
 * lacks that skill.
 */
#include "rules/skills/DamageLogic0020.h"

#include "rules/board/CharObject.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "design/SkillDataPacket.h"

namespace game {

DamageLogicBase::Chain DamageLogic0020::ProcessLogicTarget(CharObject* target)
{
    UnitSkills* skills = UnitSkills::Of(*target);
    SkillSlot* slot = skills ? skills->GetOwnSkill(skillData_->SkillParam1) : nullptr;
    if (!slot) {
        return std::nullopt;
    }
    const int cut = skillData_->SkillParam2;
    // With a cut of 3, 2 turns left are cleared, while exactly 3 go through CutCooldown.
    if (cut < 1 || slot->cooldownTurns() < cut) {
        slot->ClearCD();
    } else {
        slot->CutCooldown(cut);
    }
    slot->ClearUsedTimes();
    return std::nullopt;
}

} // namespace game
