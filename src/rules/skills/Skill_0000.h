#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// The plain skill: the course of a skill action, unchanged.
class Skill_0000 : public SkillAction {
public:
    explicit Skill_0000(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0000>(*this); }
};

} // namespace game
