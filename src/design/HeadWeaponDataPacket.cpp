/*
 * Maps the prefix, the shared weapon bonuses and the shield to columns.
 */
#include "design/HeadWeaponDataPacket.h"

namespace game {

void HeadWeaponGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "Prefix"}, Prefix);
    VisitWeaponBonusColumns(v);
    v.Visit({.name = "vShield"}, vShield);
}

} // namespace game
