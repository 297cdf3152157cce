#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Affects every target that belongs to an unbroken row or column of at least
// SkillParam1 distinct targets passing through a target in the fire range.
class Skill_10001 : public SkillAction {
public:
    explicit Skill_10001(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_10001>(*this); }

protected:
    void V_CalcAttackPos() override;
};

} // namespace game
