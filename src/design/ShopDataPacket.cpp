/*
 * Visits the shared offer columns, naming this table's count column.
 */
#include "design/ShopDataPacket.h"

namespace game {

void ShopGameData::VisitFields(DesignFieldVisitor& v) {
    VisitOfferColumns(v, "ProductCount", ProductCount);
}

} // namespace game
