#pragma once

#include "rules/board/DamageGroup.h"

namespace game {

class CharObject;
class SkillGameData;

// The hit of one skill use, built from the row's amounts on the stats of the
// attacker and of the unit the percent parts are measured on.
class SkillDamageGroup {
public:
    // Damage and heal logics (1 and 2) measure on the attacker unless the
    // row's SkillParam1 is 1; every other row on accrodingTarget when given.
    static DamageGroup Create(const SkillGameData& row, const CharObject& attacker,
                              const CharObject* accrodingTarget);
};

} // namespace game
