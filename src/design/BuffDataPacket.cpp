/*
 * Lists a buff row's columns for a visitor. The row's own fields and the stat columns it inherits
 * pass through the same visitor in one call, so a visitor sees a single flat row.
 */
#include "design/BuffDataPacket.h"

namespace game {

void BuffGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "Icon"}, Icon);
    v.Visit({.name = "BuffSound"}, BuffSound);
    v.Visit({.name = "BuffEffect"}, BuffEffect);
    v.Visit({.name = "EffectPos"}, EffectPos);
    v.Visit({.name = "Name"}, Name);
    v.Visit({.name = "Description"}, Description);
    v.Visit({.name = "Group"}, Group);
    v.Visit({.name = "Level"}, Level);
    v.Visit({.name = "StackLimit"}, StackLimit);
    v.Visit({.name = "Duration"}, Duration);
    v.Visit({.name = "Flag"}, Flag);
    v.Visit({.name = "RealHurt"}, RealHurt);
    v.Visit({.name = "VMaxHp"}, VMaxHp);
    v.Visit({.name = "PMaxHp"}, PMaxHp);
    // The inherited stats are visited here, between PMaxHp and Dollor, matching their place in the
    // header's field list. A new shared stat belongs in that group, not in this function.
    VisitUnitStatColumns(v);
    v.Visit({.name = "Dollor"}, Dollor);
    v.Visit({.name = "PCriticalStrike"}, PCriticalStrike);
    v.Visit({.name = "PCriticalDamage"}, PCriticalDamage);
    v.Visit({.name = "AttackTimes"}, AttackTimes);
    v.Visit({.name = "MaxMp"}, MaxMp);
    v.Visit({.name = "TriggerTime"}, TriggerTime);
    v.Visit({.name = "TriggerArg"}, TriggerArg);
    v.Visit({.name = "TriggerSkill"}, TriggerSkill);
    v.Visit({.name = "TrigSkillCaster"}, TrigSkillCaster);
}

} // namespace game
