#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A carrying step: takes the affected units into the caster's hand for a
// later throw; their board cells stay.
class Skill_0735 : public SkillAction {
public:
    explicit Skill_0735(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0735>(*this); }

protected:
    Task V_ProcessEffect() override;
};

} // namespace game
