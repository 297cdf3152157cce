#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A lunge: the caster's model reaches towards the target cell while the
// caster keeps its board cell, then the usual effect.
class Skill_2411 : public SkillAction {
public:
    explicit Skill_2411(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2411>(*this); }

protected:
    Task V_ProcessEffect() override;
};

} // namespace game
