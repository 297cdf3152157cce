#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// The towers' attack. Whoever orders it may name a victim in the skill
// parameter of slot 0; only that unit is then affected, and the choice is
// forgotten once the attack completes.
class Skill_30001 : public SkillAction {
public:
    explicit Skill_30001(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_30001>(*this); }

    bool IsAffectTarget(const CharObject& obj) const override;

    // The victim named for the tower's next attack, or null.
    static void SetChosenVictim(CharObject& tower, CharObject* victim);
    static CharObject* ChosenVictim(const CharObject& tower);

protected:
    void V_OnSkillComplete() override;
};

} // namespace game
