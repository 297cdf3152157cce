/*
 * Ties the members of a store item row to their names in the design data.
 */
#include "design/PayitemDataPacket.h"

namespace game {

void PayitemGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "icon"}, icon);
    v.Visit({.name = "group"}, group);
    v.Visit({.name = "showindex"}, showindex);
    v.Visit({.name = "comment"}, comment);
    v.Visit({.name = "type"}, type);
    v.Visit({.name = "flag"}, flag);
    v.Visit({.name = "count"}, count);
    v.Visit({.name = "bonus"}, bonus);
    // The total is visited as a column of its own and is not worked out here from count and bonus.
    v.Visit({.name = "totalcount"}, totalcount);
    v.Visit({.name = "priceNT"}, priceNT);
    v.Visit({.name = "price"}, price);
    v.Visit({.name = "spcheckcode"}, spcheckcode);
    v.Visit({.name = "mailreward"}, mailreward);
    v.Visit({.name = "productid"}, productid);
}

} // namespace game
