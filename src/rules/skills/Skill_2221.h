#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A plain strike: after half a second every unit of the hit list takes the
// use's hit and the row's first buff. No effect and no damage logic.
class Skill_2221 : public SkillAction {
public:
    explicit Skill_2221(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2221>(*this); }

protected:
    Task Action() override;
};

} // namespace game
