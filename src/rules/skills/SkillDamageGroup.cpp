/*
 * Turns a skill row into a DamageGroup. Fixed amounts go in as they are, percent amounts are taken
 * from one chosen set of stats, and an amount of 0 adds no entry. The penetrations come from the
 * attacker whichever unit's stats are chosen.
 */
#include "rules/skills/SkillDamageGroup.h"

#include "rules/board/CharObject.h"
#include "design/SkillDataPacket.h"

namespace game {

DamageGroup SkillDamageGroup::Create(const SkillGameData& row, const CharObject& attacker,
                                     const CharObject* accrodingTarget)
{
    DamageGroup group(attacker.Penetrations());
    group.skillID = row.id;
    group.damageLimit = row.MaxDamage;
    group.trueDamage += row.RealHurt;
    // DamageLogic 1 with SkillParam1 0 reads the attacker's stats; with SkillParam1 1, or with
    // DamageLogic 3, it reads accrodingTarget's. A null accrodingTarget falls back to the
    // attacker.
    const bool fromAttacker = (row.DamageLogic == 1 || row.DamageLogic == 2) && row.SkillParam1 != 1;
    const UnitStats& s = (fromAttacker || !accrodingTarget) ? attacker.Stats() : accrodingTarget->Stats();
    if (row.PRealHurt != 0) {
        group.trueDamage += DamageGroup::GetPercentValue(s.trueDamage, row.PRealHurt);
    }
    if (row.VAttackDamage != 0) {
        group.AddInfo(row.VAttackDamage, DamageType::Physical);
    }
    if (row.PAttackDamage != 0) {
        group.AddInfo(DamageGroup::GetPercentValue(s.physicalDamage, row.PAttackDamage), DamageType::Physical);
    }
    if (row.VMagicDamage != 0) {
        group.AddInfo(row.VMagicDamage, DamageType::Magic);
    }
    if (row.PMagicDamage != 0) {
        group.AddInfo(DamageGroup::GetPercentValue(s.magicDamage, row.PMagicDamage), DamageType::Magic);
    }
    if (row.PHp != 0) {
        group.AddInfo(DamageGroup::GetPercentValue(s.hp, row.PHp), DamageType::Real);
    }
    if (row.PMaxHp != 0) {
        group.AddInfo(DamageGroup::GetPercentValue(s.maxHp, row.PMaxHp), DamageType::Real);
    }
    if (row.PShield != 0) {
        // The percent applies to both shield values added together.
        group.AddInfo(DamageGroup::GetPercentValue(s.shield + s.remainPShield, row.PShield), DamageType::Real);
    }
    return group;
}

} // namespace game
