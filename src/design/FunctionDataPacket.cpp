/*
 * Names the three fields of a function row for the visitor passed in.
 */
#include "design/FunctionDataPacket.h"

namespace game {

void FunctionGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "comment"}, comment);
    v.Visit({.name = "lv"}, lv);
    v.Visit({.name = "tut"}, tut);
}

} // namespace game
