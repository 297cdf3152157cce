#pragma once

#include "core/PtBool.h"
#include "core/PtInt32.h"

namespace game {

// The stats and marks of a battle unit that decide the battle. They are kept
// scrambled in memory and read and written as plain values.
struct UnitStats {
    PtInt32 maxHp;
    PtInt32 maxHpPercent;
    PtInt32 trueDamage;
    PtInt32 physicalDamage;
    PtInt32 physicalDamagePercent;
    // May be negative.
    PtInt32 physicalResist;
    // Applies to a positive resistance only.
    PtInt32 physicalResistPercent;
    PtInt32 physicalPenetration;
    PtInt32 physicalPenetrationPercent;
    PtInt32 magicDamage;
    PtInt32 magicDamagePercent;
    PtInt32 magicResist;
    PtInt32 magicResisPercentt;
    PtInt32 magicPenetration;
    PtInt32 magicPenetrationPercent;
    // Healed at the end of the unit's own turn.
    PtInt32 lifeRecover;
    // Healed per damaging normal attack.
    PtInt32 lifeSteal;
    // Percent of normal-attack damage sent back.
    PtInt32 attackReflect;
    PtInt32 turnDollar;
    PtInt32 jumpDollar;
    // Steps per turn.
    PtInt32 moveSpeed;
    PtInt32 sightRange;
    PtInt32 turnMana;
    // Mana at the turn-start reset, 0 to 10.
    PtInt32 maxMana;
    PtInt32 hp;
    PtInt32 mana;
    PtInt32 money;
    // Normal attacks per turn.
    PtInt32 attackTime;
    // Granted by buffs.
    PtInt32 shield;
    // Granted per turn by runes and weapons.
    PtInt32 passiveShield;
    // The OR of the flags of the live buffs.
    PtInt32 magicStates;
    // The monster row's character flags.
    PtInt32 charFlag;
    PtInt32 remainAttackTime;
    PtInt32 remainMoveSpeed;
    PtInt32 remainPShield;
    PtBool isMarkDead;
    PtBool isMarkReborn;
    // Down at 0 hit points but kept on the board for a revival.
    PtBool isMarkSoul;
};

} // namespace game
