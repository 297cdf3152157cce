#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// The row's damage logic framed by fixed pauses.
class Skill_0911 : public SkillAction {
public:
    explicit Skill_0911(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0911>(*this); }

protected:
    Task Action() override;
};

} // namespace game
