#pragma once

#include "design/DesignField.h"

#include <cstdint>
#include <string_view>

namespace game {

// Runs of columns that more than one table carries under the same names. A row
// class takes the group as a base and visits it at the place the columns stand
// in its table, so each run is declared and listed once.

// The flat and per-cent changes to a unit's attack, magic, speed and shield
// that a buff gives per stack and a skill gives its targets.
struct UnitStatColumns {
    std::int32_t VAttackDamage = 0;
    std::int32_t PAttackDamage = 0;
    std::int32_t VAttackResistance = 0;
    std::int32_t PAttackResistance = 0;
    std::int32_t VAttackPenetration = 0;
    std::int32_t PAttackPenetration = 0;
    std::int32_t VMagicDamage = 0;
    std::int32_t PMagicDamage = 0;
    std::int32_t VMagicResistance = 0;
    std::int32_t PMagicResistance = 0;
    std::int32_t VMagicPenetration = 0;
    std::int32_t PMagicPenetration = 0;
    std::int32_t Speed = 0;
    std::int32_t AttackReflect = 0;
    std::int32_t LifeSteal = 0;
    std::int32_t LifeRecover = 0;
    std::int32_t VShield = 0;

    void VisitUnitStatColumns(DesignFieldVisitor& v);
};

// The bonuses a weapon gives its hero; a name prefix adds the same bonuses.
struct WeaponBonusColumns {
    std::int32_t vRealHurt = 0;
    std::int32_t vHp = 0;
    std::int32_t vAttackDamage = 0;
    std::int32_t vAttackResistance = 0;
    std::int32_t vAttackPenetration = 0;
    std::int32_t vMagicDamage = 0;
    std::int32_t vMagicResistance = 0;
    std::int32_t vMagicPenetration = 0;
    std::int32_t vLifeRecover = 0;
    std::int32_t vLifeSteal = 0;
    std::int32_t vAttackReflect = 0;
    std::int32_t vSpeed = 0;
    std::int32_t vMp = 0;

    void VisitWeaponBonusColumns(DesignFieldVisitor& v);
};

// An offer of a store table (the shop's and the gacha's): where it is listed,
// how it is shown, its flags and two prices. The count of what it gives stands
// between the texts and the flags under each table's own name.
struct OfferColumns {
    std::int32_t Group = 0;
    std::int32_t SortId = 0;
    std::int32_t Icon = 0;
    std::int32_t ShowID = 0;
    DesignString Name;
    DesignString Comment;
    DesignString Description;
    std::int32_t Flag = 0;
    std::int32_t Price1 = 0;
    std::int32_t Price2 = 0;

    void VisitOfferColumns(DesignFieldVisitor& v, std::string_view countColumn, std::int32_t& count);
};

} // namespace game
