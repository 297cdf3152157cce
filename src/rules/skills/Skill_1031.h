#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Sweeps its area lane by lane: cells on one line parallel to the strike
// form a lane, and each lane is struck on its own, 0.05 s after the last.
class Skill_1031 : public SkillAction {
public:
    explicit Skill_1031(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_1031>(*this); }

protected:
    void V_CalcAttackPos() override;
    Task Action() override;
};

} // namespace game
