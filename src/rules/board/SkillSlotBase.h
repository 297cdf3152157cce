#pragma once

#include <any>

#include "rules/board/MapVector.h"

namespace game {

class SkillGameData;

// One skill slot of a unit as the board reads it. The skills layer keeps the
// slots (use counts, cool-downs, the prototype action) and derives from this.
class SkillSlotBase {
public:
    virtual ~SkillSlotBase() = default;

    // 0 the normal attack, 1..3 hero skills, 4 and 5 summoner skills; -1 for a
    // slot kept by skill id, which no weapon replaces.
    int indexInChar = -1;
    // Free value that skill classes keep on the slot; the slot never reads it.
    std::any skillParam;
    // The cells of the slot's last use.
    MapVector lastTargetPos;
    MapVector lastCasterPos;

    // The skill id and row in force; 0 and null before the first reload.
    virtual int skillID() const = 0;
    virtual const SkillGameData* skillData() const = 0;
    virtual bool CanUseSkill() const = 0;
};

} // namespace game
