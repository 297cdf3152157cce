/*
 * Binds a gacha offer's columns to its fields through the shared offer helper.
 */
#include "design/GashaponDataPacket.h"

namespace game {

void GashaponGameData::VisitFields(DesignFieldVisitor& v) {
    VisitOfferColumns(v, "Count", Count);
}

} // namespace game
