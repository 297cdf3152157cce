/*
 * Passes the columns of each shared group to a field visitor, pairing a column name with the
 * member that holds it. A row's VisitFields must list its fields in declaration order, so the
 * calls here follow the order of the struct members. A member added to a group needs its call at
 * the matching place.
 */
#include "design/DesignColumnGroups.h"

namespace game {

void UnitStatColumns::VisitUnitStatColumns(DesignFieldVisitor& v) {
    v.Visit({.name = "VAttackDamage"}, VAttackDamage);
    v.Visit({.name = "PAttackDamage"}, PAttackDamage);
    v.Visit({.name = "VAttackResistance"}, VAttackResistance);
    v.Visit({.name = "PAttackResistance"}, PAttackResistance);
    v.Visit({.name = "VAttackPenetration"}, VAttackPenetration);
    v.Visit({.name = "PAttackPenetration"}, PAttackPenetration);
    v.Visit({.name = "VMagicDamage"}, VMagicDamage);
    v.Visit({.name = "PMagicDamage"}, PMagicDamage);
    v.Visit({.name = "VMagicResistance"}, VMagicResistance);
    v.Visit({.name = "PMagicResistance"}, PMagicResistance);
    v.Visit({.name = "VMagicPenetration"}, VMagicPenetration);
    v.Visit({.name = "PMagicPenetration"}, PMagicPenetration);
    // The V and P pairs end here: the remaining columns have one member each, and only VShield
    // keeps the prefix.
    v.Visit({.name = "Speed"}, Speed);
    v.Visit({.name = "AttackReflect"}, AttackReflect);
    v.Visit({.name = "LifeSteal"}, LifeSteal);
    v.Visit({.name = "LifeRecover"}, LifeRecover);
    v.Visit({.name = "VShield"}, VShield);
}

// The lower-case v matters: vAttackDamage here and VAttackDamage of the unit group are different
// names. The order differs too, with vLifeRecover ahead of vLifeSteal.
void WeaponBonusColumns::VisitWeaponBonusColumns(DesignFieldVisitor& v) {
    v.Visit({.name = "vRealHurt"}, vRealHurt);
    v.Visit({.name = "vHp"}, vHp);
    v.Visit({.name = "vAttackDamage"}, vAttackDamage);
    v.Visit({.name = "vAttackResistance"}, vAttackResistance);
    v.Visit({.name = "vAttackPenetration"}, vAttackPenetration);
    v.Visit({.name = "vMagicDamage"}, vMagicDamage);
    v.Visit({.name = "vMagicResistance"}, vMagicResistance);
    v.Visit({.name = "vMagicPenetration"}, vMagicPenetration);
    v.Visit({.name = "vLifeRecover"}, vLifeRecover);
    v.Visit({.name = "vLifeSteal"}, vLifeSteal);
    v.Visit({.name = "vAttackReflect"}, vAttackReflect);
    v.Visit({.name = "vSpeed"}, vSpeed);
    v.Visit({.name = "vMp"}, vMp);
}

void OfferColumns::VisitOfferColumns(DesignFieldVisitor& v, std::string_view countColumn, std::int32_t& count) {
    v.Visit({.name = "Group"}, Group);
    v.Visit({.name = "SortId"}, SortId);
    v.Visit({.name = "Icon"}, Icon);
    v.Visit({.name = "ShowID"}, ShowID);
    v.Visit({.name = "Name"}, Name);
    v.Visit({.name = "Comment"}, Comment);
    v.Visit({.name = "Description"}, Description);
    // The count belongs to the caller, since its column name varies by table. It is visited
    // eighth, after Description and before Flag, whatever name is passed.
    v.Visit({.name = countColumn}, count);
    v.Visit({.name = "Flag"}, Flag);
    v.Visit({.name = "Price1"}, Price1);
    v.Visit({.name = "Price2"}, Price2);
}

} // namespace game
