#pragma once

#include "rules/skills/Skill_0310.h"

namespace game {

// One cell per direction, as Skill_0310, with a beam from the caster to its
// first target in place of the usual effect.
class Skill_0311 : public Skill_0310 {
public:
    explicit Skill_0311(CharObject* obj) : Skill_0310(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0311>(*this); }

protected:
    Task V_ProcessEffect() override;
};

} // namespace game
