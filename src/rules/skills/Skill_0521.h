#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Aims at, and affects, its own targets and those of the skill its row
// names in SkillParam1.
class Skill_0521 : public SkillAction {
public:
    explicit Skill_0521(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0521>(*this); }

    bool IsCastTarget(const CharObject& obj, bool isBuffTarget) const override;
    bool IsAffectTarget(const CharObject& obj) const override;

private:
    // The prototype of the caster's slot for the linked skill; null without one.
    const SkillAction* LinkedAction() const;
    template <class Test>
    bool AskLinked(Test&& test) const;
};

} // namespace game
