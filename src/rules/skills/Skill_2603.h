#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A soul brings itself back: the soul mark is cleared, the buffs that do not
// survive death end and the unit's resident buffs come again, the damage
// logic (its heal) runs on the caster, and the stats are rebuilt at once.
class Skill_2603 : public SkillAction {
public:
    explicit Skill_2603(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2603>(*this); }

    bool IsAffectTarget(const CharObject& obj) const override;

protected:
    Task Action() override;
};

} // namespace game
