#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A strike that grows with the hit points each target has lost; no damage
// logic.
class Skill_0631 : public SkillAction {
public:
    explicit Skill_0631(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0631>(*this); }

protected:
    Task Action() override;
};

} // namespace game
