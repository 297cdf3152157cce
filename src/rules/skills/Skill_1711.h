#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Strikes the units of the target cell first, then others of its area, one
// by one 0.1 s apart, and steps into the cell of the first unit it kills.
class Skill_1711 : public SkillAction {
public:
    explicit Skill_1711(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_1711>(*this); }

protected:
    void V_CalcAttackPos() override;
    Task Action() override;
};

} // namespace game
