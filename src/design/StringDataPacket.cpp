/*
 * Binds the single field of a string row to its column.
 */
#include "design/StringDataPacket.h"

namespace game {

void StringGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "text"}, text);
}

} // namespace game
