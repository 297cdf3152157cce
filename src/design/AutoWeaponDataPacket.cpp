#include "design/AutoWeaponDataPacket.h"

namespace game {

void AutoWeaponGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "EquipCase"}, EquipCase);
    v.Visit({.name = "Equip", .arraySize = 5}, Equip);
    v.Visit({.name = "AtkParameters", .column = "AtkParameter", .arraySize = 15}, AtkParameters);
    v.Visit({.name = "DefParameters", .column = "DefParameter", .arraySize = 15}, DefParameters);
}

} // namespace game
