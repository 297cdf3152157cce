#include "design/HeadWeaponDataPacket.h"

namespace game {

void HeadWeaponGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "Prefix"}, Prefix);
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
    v.Visit({.name = "vShield"}, vShield);
}

} // namespace game
