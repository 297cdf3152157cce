#pragma once

namespace game {

class CharObject;

// Changes to a unit's turn allowances that skills make.
class UnitActions {
public:
    // Attacks left this turn change by `time`, never below 0.
    static void AddAttackTime(CharObject& unit, int time);
    // Move steps left change by `speed`, never below 0; steps are gained only
    // in the unit's own team's turn.
    static void AddMoveSpeed(CharObject& unit, int speed);
};

} // namespace game
