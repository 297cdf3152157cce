#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A use range that offers one cell per direction: of the usable cells whose
// offset from the caster has the same pair of signs, only the nearest.
class Skill_0310 : public SkillAction {
public:
    explicit Skill_0310(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0310>(*this); }

    std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const override;
    // Its use range marks anew which cells of the plain one can be chosen and
    // keeps them all: the cells it hits are those of the plain ranges.
    using PlainUseCellsIn = Skill_0310;
};

} // namespace game
