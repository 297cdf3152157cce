#pragma once

#include "rules/skills/MoveAction.h"

namespace game {

class SkillSlot;

// A casting run: after every step the unit casts a skill aimed at an offset
// from the cell it reached, and goes on only when that cast has finished.
class MoveCastSkillAction : public MoveAction {
public:
    explicit MoveCastSkillAction(CharObject* unit);

    // The slot of the moving unit for the skill; none without a design row.
    void SetCastSkill(int skillID);
    void SetDir(MapVector dir) { lockDir_ = dir; }

protected:
    Task MoveAnim() override;
    Task AfterOneStep() override;

private:
    SkillSlot* castSkillSlot_ = nullptr;
    MapVector lockDir_;
};

} // namespace game
