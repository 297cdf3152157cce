/*
 * Visits the loadout's columns; the two parameter arrays use singular column names that differ
 * from their field names.
 */
#include "design/AutoWeaponDataPacket.h"

namespace game {

void AutoWeaponGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "EquipCase"}, EquipCase);
    v.Visit({.name = "Equip"}, Equip);
    v.Visit({.name = "AtkParameters", .column = "AtkParameter"}, AtkParameters);
    v.Visit({.name = "DefParameters", .column = "DefParameter"}, DefParameters);
}

} // namespace game
