#pragma once

#include <memory>
#include <optional>

#include "rules/board/MapVector.h"

namespace game {

class CharObject;
class SkillAction;

// The normal attack of a unit aimed at another unit rather than at a cell:
// the cell of the target's footprint it strikes, and the forced attack of a
// taunted unit.
class NormalAttack {
public:
    // The cell of the target's footprint nearest to the attacker that the
    // attack can reach from where the attacker stands. Equal distances are
    // ordered by the battle's generator (n - 1 draws for a run of n), so
    // every client picks the same cell; none when no cell is in reach.
    static std::optional<MapVector> AimCell(const SkillAction& attack, const CharObject& attacker,
                                            const CharObject& target);

    // A normal attack the unit is forced to make on the target, paid from
    // its attack slot like any other; null when the unit has no attack or
    // cannot reach the target.
    static std::shared_ptr<SkillAction> Taunt(CharObject& unit, const CharObject& target);
};

} // namespace game
