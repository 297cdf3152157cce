/*
 * Maps the exp column to the row's fixed array.
 */
#include "design/LevelExpDataPacket.h"

namespace game {

void LevelExpGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "exp"}, exp);
}

} // namespace game
