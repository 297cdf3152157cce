/*
 * Gives a visitor the chest's two shapes, its name and its time, in declaration order.
 */
#include "design/ChestDataPacket.h"

namespace game {

void ChestGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "ShapeClose"}, ShapeClose);
    v.Visit({.name = "ShapeOpen"}, ShapeOpen);
    v.Visit({.name = "Name"}, Name);
    v.Visit({.name = "Time"}, Time);
}

} // namespace game
