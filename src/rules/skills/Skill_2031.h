#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A charge down a straight lane from the caster to its target cell, then the
// row's first follow-up skill at that cell, chained behind this use.
class Skill_2031 : public SkillAction {
public:
    explicit Skill_2031(CharObject* owner) : SkillAction(owner) { reservedShiftSkill_ = 1; }
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2031>(*this); }

    std::vector<MapNode> V_CalcSkillFireRange(MapVector chessPos, MapVector targetPos) const override;

protected:
    void V_CalcAttackPos() override;
    Task Action() override;
    // Queues the follow-up on the caster.
    virtual void AddFollowUp(CharObject& caster, const std::shared_ptr<SkillAction>& followUp);
};

} // namespace game
