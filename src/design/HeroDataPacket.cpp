/*
 * Maps each hero column to the field of the same name. No column is marked as required here.
 */
#include "design/HeroDataPacket.h"

namespace game {

void HeroGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "LocalTitle"}, LocalTitle);
    v.Visit({.name = "Sort"}, Sort);
    v.Visit({.name = "chooseSound"}, chooseSound);
    v.Visit({.name = "HeroType"}, HeroType);
    // EquipCase has a fixed length of three, while EquipCasePic is declared without one.
    v.Visit({.name = "EquipCase"}, EquipCase);
    v.Visit({.name = "EquipCasePic"}, EquipCasePic);
    v.Visit({.name = "Health"}, Health);
    v.Visit({.name = "AbilityPower"}, AbilityPower);
    v.Visit({.name = "AttackPower"}, AttackPower);
    v.Visit({.name = "OperationDifficulty"}, OperationDifficulty);
    v.Visit({.name = "Story"}, Story);
}

} // namespace game
