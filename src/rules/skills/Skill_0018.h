#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Strips the buffs that the other side cast on the units hit, then runs
// the row's damage logic.
class Skill_0018 : public SkillAction {
public:
    explicit Skill_0018(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0018>(*this); }

protected:
    Task Action() override;
};

} // namespace game
