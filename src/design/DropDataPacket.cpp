/*
 * Ties the reward bundle's fields to their column names and counts the used entries.
 */
#include "design/DropDataPacket.h"

namespace game {

void DropGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "name"}, name);
    v.Visit({.name = "icontype"}, icontype);
    v.Visit({.name = "iconid"}, iconid);
    // For these three arrays the column name differs from the field name, so both are given.
    v.Visit({.name = "itemtype", .column = "type"}, itemtype);
    v.Visit({.name = "itemid", .column = "item"}, itemid);
    v.Visit({.name = "itemcount", .column = "count"}, itemcount);
}

// Counting stops at the first type 0, so an entry after a gap is ignored: types 3, 5, 0, 7 give 2.
// Without a 0 the whole array counts.
int DropGameData::GetItemCount() const {
    for (std::size_t k = 0; k < itemtype.size(); ++k) {
        if (itemtype[k] == 0) return static_cast<int>(k);
    }
    return static_cast<int>(itemtype.size());
}

} // namespace game
