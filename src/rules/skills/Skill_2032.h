#pragma once

#include "rules/skills/Skill_2031.h"

namespace game {

// The charge of Skill_2031 whose follow-up starts at once and holds every
// other unfinished action of the caster, this use among them, until it ends.
class Skill_2032 : public Skill_2031 {
public:
    explicit Skill_2032(CharObject* owner) : Skill_2031(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2032>(*this); }

protected:
    void AddFollowUp(CharObject& caster, const std::shared_ptr<SkillAction>& followUp) override;
};

} // namespace game
