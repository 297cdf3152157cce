/*
 * Binds the fields of a weapon row to their columns, the bonus fields by way of the base class
 * that declares them.
 */
#include "design/WeaponDataPacket.h"

namespace game {

void WeaponGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "Shape"}, Shape);
    v.Visit({.name = "Name"}, Name);
    v.Visit({.name = "Flag"}, Flag);
    v.Visit({.name = "Price"}, Price);
    // Visits the columns inherited from WeaponBonusColumns; without this call the bonuses would
    // keep their initial values.
    VisitWeaponBonusColumns(v);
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
