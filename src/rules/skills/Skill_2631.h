#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Heals the caster by the hit the row would deal to the first unit of the
// hit list, then strikes as usual.
class Skill_2631 : public SkillAction {
public:
    explicit Skill_2631(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2631>(*this); }

protected:
    Task Action() override;
};

} // namespace game
