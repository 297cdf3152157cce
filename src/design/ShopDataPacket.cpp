#include "design/ShopDataPacket.h"

namespace game {

void ShopGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "Group"}, Group);
    v.Visit({.name = "SortId"}, SortId);
    v.Visit({.name = "Icon"}, Icon);
    v.Visit({.name = "ShowID"}, ShowID);
    v.Visit({.name = "Name"}, Name);
    v.Visit({.name = "Comment"}, Comment);
    v.Visit({.name = "Description"}, Description);
    v.Visit({.name = "ProductCount"}, ProductCount);
    v.Visit({.name = "Flag"}, Flag);
    v.Visit({.name = "Price1"}, Price1);
    v.Visit({.name = "Price2"}, Price2);
}

} // namespace game
