#include "design/RandomNameDataPacket.h"

namespace game {

void RandomNameGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "type"}, type);
    v.Visit({.name = "name"}, name);
}

} // namespace game
