/*
 * Presents a row's trigger and action columns to a visitor, each under the same name as its field.
 */
#include "design/AIStateDataPacket.h"

namespace game {

void AIStateGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "trigType"}, trigType);
    v.Visit({.name = "trigValue1"}, trigValue1);
    v.Visit({.name = "trigValue2"}, trigValue2);
    v.Visit({.name = "trigChance"}, trigChance);
    v.Visit({.name = "actionValue"}, actionValue);
}

} // namespace game
