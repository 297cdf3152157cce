/*
 * Converts a unit's stats into a number of buff stacks. ProcessLogicTarget chooses whose stats are
 * read, CalcBuffCount sums one term per stat field the row uses, and a positive sum is applied to
 * the affected unit at once, so there is no chain to wait for.
 */
#include "rules/skills/DamageLogic0018.h"

#include "rules/board/Buff.h"
#include "rules/board/CharObject.h"
#include "rules/board/DamageGroup.h"
#include "design/SkillDataPacket.h"

namespace game {

int DamageLogic0018::CalcBuffCount(const CharObject& basis) const
{
    const SkillGameData& row = *skillData_;
    const UnitStats& s = basis.Stats();
    int count = 0;
    // The first five stats count only for positive fields, the magic ones for
    // any field that is set; resistances only while the stat is positive.
    const auto addPositive = [&count](int stat, int v, int p, bool statMustBePositive) {
        if (statMustBePositive && stat <= 0) {
            return;
        }
        if (v > 0) {
            count += DamageGroup::GetDivideValue(stat, v);
        }
        if (p > 0) {
            count += DamageGroup::GetPercentValue(stat, p);
        }
    };
    // Zero means the field is unused and also keeps it from being a divisor. Unlike above, a
    // negative field still contributes its term.
    const auto addSet = [&count](int stat, int v, int p, bool statMustBePositive) {
        if (statMustBePositive && stat <= 0) {
            return;
        }
        if (v != 0) {
            count += DamageGroup::GetDivideValue(stat, v);
        }
        if (p != 0) {
            count += DamageGroup::GetPercentValue(stat, p);
        }
    };
    addPositive(s.maxHp, row.VMaxHp, row.PMaxHp, false);
    addPositive(s.hp, row.VHp, row.PHp, false);
    addPositive(s.physicalDamage, row.VAttackDamage, row.PAttackDamage, false);
    addPositive(s.physicalResist, row.VAttackResistance, row.PAttackResistance, true);
    addPositive(s.physicalPenetration, row.VAttackPenetration, row.PAttackPenetration, false);
    addSet(s.magicDamage, row.VMagicDamage, row.PMagicDamage, false);
    addSet(s.magicResist, row.VMagicResistance, row.PMagicResistance, true);
    addSet(s.magicPenetration, row.VMagicPenetration, row.PMagicPenetration, false);
    // The shield is read from the unit itself, not from its stats.
    addSet(basis.shield(), row.VShield, row.PShield, false);
    return count;
}

DamageLogicBase::Chain DamageLogic0018::ProcessLogicTarget(CharObject* target)
{
    const CharObject& basis = skillData_->SkillParam1 == 1 ? *target : *self_;
    // Counted before AddBuff, so the buff added below cannot change the stats its own stacks are
    // derived from.
    const int count = CalcBuffCount(basis);
    if (count > 0) {
        if (BuffPtr buff = target->AddBuff(skillData_->SkillParam2, self_)) {
            // AddBuff itself stands for one of the stacks, hence the minus one: with a count of 3,
            // a buff that reads 1 after AddBuff ends at 3, and one that reads 2 ends at 4.
            buff->SetStack(buff->stack() + count - 1);
        }
    }
    return std::nullopt;
}

} // namespace game
