#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A releasing step: sets the units that a carrying step took down on the
// picked cell, where the damage logic that follows treats them too.
class Skill_0733 : public SkillAction {
public:
    explicit Skill_0733(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0733>(*this); }

    std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const override;

protected:
    Task V_ProcessEffect() override;
    // Whether the cells that continue the way of the previous step are kept
    // out of the use range.
    virtual bool DropsOnwardCells() const { return false; }
};

} // namespace game
