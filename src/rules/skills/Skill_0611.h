#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A step of a multi-step skill that walks the caster along the picked cells
// and casts the row's first follow-up skill after every cell, one cell
// further in the direction of the previous step.
class Skill_0611 : public SkillAction {
public:
    explicit Skill_0611(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0611>(*this); }

    std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const override;
    std::vector<MapNode> V_CalcSkillFireRange(MapVector chessPos, MapVector targetPos) const override;

protected:
    void V_CalcAttackPos() override;
    Task Action() override;
};

} // namespace game
