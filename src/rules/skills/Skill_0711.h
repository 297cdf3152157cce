#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Jumps onto the picked cell, strikes the units there, then runs the row's
// damage logic.
class Skill_0711 : public SkillAction {
public:
    explicit Skill_0711(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0711>(*this); }

protected:
    Task Action() override;
};

} // namespace game
