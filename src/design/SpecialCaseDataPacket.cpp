/*
 * Binds the fields of a special case row to their columns; only `group`, the key of the packet's
 * index, is marked required.
 */
#include "design/SpecialCaseDataPacket.h"

namespace game {

void SpecialCaseGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "posx"}, posx);
    v.Visit({.name = "posy"}, posy);
    v.Visit({.name = "team"}, team);
    v.Visit({.name = "chartype"}, chartype);
    v.Visit({.name = "flag"}, flag);
    v.Visit({.name = "value"}, value);
}

} // namespace game
