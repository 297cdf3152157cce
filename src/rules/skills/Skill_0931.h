#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Affects the units on the picked cell first, then others of the use range
// around the caster; hits them one after the other and steps into the cell
// of the first one that falls.
class Skill_0931 : public SkillAction {
public:
    explicit Skill_0931(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0931>(*this); }

protected:
    void V_CalcAttackPos() override;
    Task Action() override;
};

} // namespace game
