#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A carrying step: pulls the affected units into the caster, where they are
// shown until a later step sets them down; their board cells stay.
class Skill_0731 : public SkillAction {
public:
    explicit Skill_0731(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0731>(*this); }

protected:
    Task V_ProcessEffect() override;
};

} // namespace game
