/*
 * Both checks scan the rows in table order for an exact, case-sensitive substring and stop at the
 * first hit, so a text without a match costs a pass over the whole table.
 */
#include "design/StrFilterDataPacket.h"

namespace game {

void StrFilterGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "text"}, text);
    v.Visit({.name = "type"}, type);
}

bool StrFilterDataPacket::CheckFilter(std::string_view str) const {
    for (const auto& row : DataList) {
        if (str.find(row.text) != std::string_view::npos) return true;
    }
    return false;
}

int StrFilterDataPacket::CheckFilterType(std::string_view str) const {
    for (const auto& row : DataList) {
        if (str.find(row.text) != std::string_view::npos) return row.type;
    }
    return -1;
}

} // namespace game
