/*
 * Binds each member of a model row to its name in the design data, one Visit call per member.
 */
#include "design/ModelDataPacket.h"

namespace game {

void ModelGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "AssetName"}, AssetName);
    v.Visit({.name = "MaterialName"}, MaterialName);
    v.Visit({.name = "ffBody"}, ffBody);
    v.Visit({.name = "ffHead"}, ffHead);
    v.Visit({.name = "ffLHand"}, ffLHand);
    v.Visit({.name = "ffRHand"}, ffRHand);
    v.Visit({.name = "Scale"}, Scale);
    // Pos holds three floats, so a column text is passed beside the name.
    v.Visit({.name = "Pos", .column = "Pos_"}, Pos);
    v.Visit({.name = "UIScale"}, UIScale);
    v.Visit({.name = "UIPos", .column = "UIPos_"}, UIPos);
}

} // namespace game
