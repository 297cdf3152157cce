#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Returns the caster to a free cell of its stage tag, with no damage.
class Skill_0016 : public SkillAction {
public:
    explicit Skill_0016(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0016>(*this); }

protected:
    Task Action() override;
};

} // namespace game
