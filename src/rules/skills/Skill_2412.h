#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A leap onto the target cell. In the later steps of a multi-step use the
// caster may land on the cell it still stands on.
class Skill_2412 : public SkillAction {
public:
    explicit Skill_2412(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2412>(*this); }

    std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const override;
    // Its use range marks anew which cells of the plain one can be chosen and
    // keeps them all: the cells it hits are those of the plain ranges.
    using PlainUseCellsIn = Skill_2412;

protected:
    Task V_ProcessEffect() override;
};

} // namespace game
