#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Acts on a soul only, and only on the caster itself; the soul stays a soul.
class Skill_2604 : public SkillAction {
public:
    explicit Skill_2604(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2604>(*this); }

    bool IsAffectTarget(const CharObject& obj) const override;

protected:
    Task Action() override;
};

} // namespace game
