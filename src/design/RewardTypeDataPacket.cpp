/*
 * Ties a reward type's name and limit to their data names.
 */
#include "design/RewardTypeDataPacket.h"

namespace game {

void RewardTypeGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "name"}, name);
    v.Visit({.name = "max"}, max);
}

} // namespace game
