/*
 * Narrows an attack to one named unit through the skill parameter of slot 0, which the setter, the
 * getter and the targeting check share. Completion sets it back to null.
 */
#include "rules/skills/Skill_30001.h"

#include "rules/board/CharObject.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"

namespace game {

void Skill_30001::SetChosenVictim(CharObject& tower, CharObject* victim)
{
    UnitSkills* skills = UnitSkills::Of(tower);
    if (SkillSlot* attack = skills ? skills->GetOwnSkill(0) : nullptr) {
        attack->skillParam = victim;
    }
}

CharObject* Skill_30001::ChosenVictim(const CharObject& tower)
{
    UnitSkills* skills = UnitSkills::Of(tower);
    SkillSlot* attack = skills ? skills->GetOwnSkill(0) : nullptr;
    // The pointer form of any_cast gives null when the parameter holds another type, so a foreign
    // value reads as no victim.
    CharObject* const* victim = attack ? std::any_cast<CharObject*>(&attack->skillParam) : nullptr;
    return victim ? *victim : nullptr;
}

bool Skill_30001::IsAffectTarget(const CharObject& obj) const
{
    const CharObject* victim = ChosenVictim(*actor());
    // A named victim must still pass the base check below.
    if (victim && victim != &obj) {
        return false;
    }
    return SkillAction::IsAffectTarget(obj);
}

void Skill_30001::V_OnSkillComplete()
{
    SkillAction::V_OnSkillComplete();
    SetChosenVictim(*actor(), nullptr);
}

} // namespace game
