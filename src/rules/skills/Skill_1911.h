#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A knock-back: a cell can be chosen only when a target there can be
// pushed one cell further away from the caster.
class Skill_1911 : public SkillAction {
public:
    explicit Skill_1911(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_1911>(*this); }

    std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const override;
    // Its use range marks anew which cells of the plain one can be chosen and
    // keeps them all: the cells it hits are those of the plain ranges.
    using PlainUseCellsIn = Skill_1911;

private:
    bool CanPushBack(MapVector from, const MapNode& node) const;
};

} // namespace game
