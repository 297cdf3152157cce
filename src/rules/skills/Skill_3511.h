#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A beam from the caster to its first target: the damage logic runs once
// the beam has reached it (the row's hit time, 0.3 s for an animated row
// without one).
class Skill_3511 : public SkillAction {
public:
    explicit Skill_3511(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_3511>(*this); }

protected:
    Task Action() override;
};

} // namespace game
