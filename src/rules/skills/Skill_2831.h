#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Leaves its target cell in the slot's skill parameter for whoever reads it
// later, then acts as a plain skill.
class Skill_2831 : public SkillAction {
public:
    explicit Skill_2831(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2831>(*this); }

protected:
    Task Action() override;
};

} // namespace game
