#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Jumps onto the picked cell, then strikes the units there itself; no
// damage logic.
class Skill_0211 : public SkillAction {
public:
    explicit Skill_0211(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0211>(*this); }

protected:
    Task Action() override;
};

} // namespace game
