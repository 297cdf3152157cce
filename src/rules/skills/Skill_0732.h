#pragma once

#include "rules/skills/Skill_0733.h"

namespace game {

// Sets the carried units down as Skill_0733 does, but not on the cells that
// continue the way of the previous step.
class Skill_0732 : public Skill_0733 {
public:
    explicit Skill_0732(CharObject* obj) : Skill_0733(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0732>(*this); }

protected:
    bool DropsOnwardCells() const override { return true; }
};

} // namespace game
