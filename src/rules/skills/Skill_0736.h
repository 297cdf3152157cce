#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// A releasing step: throws the units that a carrying step took onto the
// picked cell, where the damage logic that follows treats them too.
class Skill_0736 : public SkillAction {
public:
    explicit Skill_0736(CharObject* obj) : SkillAction(obj) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_0736>(*this); }

    std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const override;

    // The time the units fly from the caster to the cell: 0.05 s per world
    // unit, a cell being one.
    static float FlyTime(const CharObject& caster, MapVector target);

protected:
    Task V_ProcessEffect() override;
};

} // namespace game
