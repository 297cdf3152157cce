#include "design/SpecialCaseDataPacket.h"

namespace game {

void SpecialCaseGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "posx", .arraySize = 3}, posx);
    v.Visit({.name = "posy", .arraySize = 3}, posy);
    v.Visit({.name = "team", .arraySize = 3}, team);
    v.Visit({.name = "chartype", .arraySize = 3}, chartype);
    v.Visit({.name = "flag", .arraySize = 3}, flag);
    v.Visit({.name = "value", .arraySize = 3}, value);
}

} // namespace game
