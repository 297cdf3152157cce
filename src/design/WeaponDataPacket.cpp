#include "design/WeaponDataPacket.h"

namespace game {

void WeaponGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "Shape"}, Shape);
    v.Visit({.name = "Name"}, Name);
    v.Visit({.name = "Flag"}, Flag);
    v.Visit({.name = "Price"}, Price);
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
    v.Visit({.name = "Rarity"}, Rarity);
    v.Visit({.name = "Hero"}, Hero);
    v.Visit({.name = "Buff"}, Buff);
    v.Visit({.name = "InsteadSkill"}, InsteadSkill);
    v.Visit({.name = "InsteadSpot"}, InsteadSpot);
    v.Visit({.name = "Units"}, Units);
    v.Visit({.name = "Description"}, Description);
    v.Visit({.name = "Division"}, Division);
    v.Visit({.name = "Fusion"}, Fusion);
}

} // namespace game
