#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A strike whose effect travels to the target first and that ignores a
// further part of the targets' physical resistance; no damage logic.
class Skill_0221 : public SkillAction {
public:
    explicit Skill_0221(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0221>(*this); }

protected:
    Task Action() override;
    void V_OnSkillStart() override;
};

} // namespace game
