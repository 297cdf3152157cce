/*
 * Names the three fields of an effect row for the visitor passed in.
 */
#include "design/EffectDataPacket.h"

namespace game {

void EffectGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "AssetName"}, AssetName);
    v.Visit({.name = "LifeTime"}, LifeTime);
    v.Visit({.name = "SetRot"}, SetRot);
}

} // namespace game
