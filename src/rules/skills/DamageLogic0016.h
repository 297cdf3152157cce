#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

class MoveAction;

// Each affected unit is moved after the distance delay: knocked back or
// pulled along a line, knocked to the line's end, bounced to a free
// neighbouring cell, or dashed up to the first occupied cell.
class DamageLogic0016 : public DamageLogicBase {
public:
    enum eMoveType { KONCK_BACK = 1, KNOCK = 2, BOUNCE = 3, DASH = 4 };

    using DamageLogicBase::DamageLogicBase;

    // The landing cell of a bounce from t along d: the free neighbour first
    // in a seeded shuffle of equally ranked ones.
    MapVector FindBouncePos(MapVector t, MapVector d) const;

protected:
    Chain ProcessLogicTarget(CharObject* target) override;

private:
    MapVector GetLineDir(const CharObject& target) const;
    // The move of the unit, moved by the caster, started behind the delay.
    Chain MoveAfterDelay(CharObject* target, int type, std::vector<MapVector> path);
};

} // namespace game
