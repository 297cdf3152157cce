/*
 * Ties the three members of a notice row to their data names.
 */
#include "design/NoticeDataPacket.h"

namespace game {

void NoticeGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "text"}, text);
    v.Visit({.name = "StartTime"}, StartTime);
    v.Visit({.name = "Frequency"}, Frequency);
}

} // namespace game
