/*
 * Ties the members of a rune row to their names in the design data. Most bonuses come as a v
 * column followed by a p column, and each is visited separately.
 */
#include "design/RunesDataPacket.h"

namespace game {

// The visits keep the header's declaration order. A new bonus needs both a member there and a call
// here, otherwise the visitor never reaches it.
void RunesGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "Shape"}, Shape);
    v.Visit({.name = "Rarity"}, Rarity);
    v.Visit({.name = "Name"}, Name);
    v.Visit({.name = "Flag"}, Flag);
    v.Visit({.name = "Description"}, Description);
    v.Visit({.name = "HeroID"}, HeroID);
    v.Visit({.name = "Buff"}, Buff);
    v.Visit({.name = "InsteadSpot"}, InsteadSpot);
    v.Visit({.name = "Cost"}, Cost);
    v.Visit({.name = "vHp"}, vHp);
    v.Visit({.name = "pHp"}, pHp);
    v.Visit({.name = "vAttackDamage"}, vAttackDamage);
    v.Visit({.name = "pAttackDamage"}, pAttackDamage);
    v.Visit({.name = "vAttackResistance"}, vAttackResistance);
    v.Visit({.name = "pAttackResistance"}, pAttackResistance);
    v.Visit({.name = "vAttackPenetration"}, vAttackPenetration);
    v.Visit({.name = "pAttackPenetration"}, pAttackPenetration);
    v.Visit({.name = "vMagicDamage"}, vMagicDamage);
    v.Visit({.name = "pMagicDamage"}, pMagicDamage);
    v.Visit({.name = "vMagicResistance"}, vMagicResistance);
    v.Visit({.name = "pMagicResistance"}, pMagicResistance);
    v.Visit({.name = "vMagicPenetration"}, vMagicPenetration);
    v.Visit({.name = "pMagicPenetration"}, pMagicPenetration);
    // From here to vShield the bonuses have a v column and no p column, while pCriticalStrike has
    // no v column.
    v.Visit({.name = "vRealHurt"}, vRealHurt);
    v.Visit({.name = "vLifeSteal"}, vLifeSteal);
    v.Visit({.name = "vLifeRecover"}, vLifeRecover);
    v.Visit({.name = "vAttackReflect"}, vAttackReflect);
    v.Visit({.name = "vJumpDollor"}, vJumpDollor);
    v.Visit({.name = "vShield"}, vShield);
    v.Visit({.name = "pCriticalStrike"}, pCriticalStrike);
    v.Visit({.name = "Division"}, Division);
    v.Visit({.name = "Fusion"}, Fusion);
}

} // namespace game
