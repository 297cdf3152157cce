/*
 * Visits the parameter array under a singular column name.
 */
#include "design/AutoRunesDataPacket.h"

namespace game {

void AutoRunesGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "Parameters", .column = "Parameter"}, Parameters);
}

} // namespace game
