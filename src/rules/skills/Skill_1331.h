#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

class UnitSkills;

// Lays a bomb unit on the target cell. A slot keeps at most SkillParam2
// living bombs, listed in its skill parameter; while the limit is reached
// the skill cannot be aimed.
class Skill_1331 : public SkillAction {
public:
    using BombList = std::vector<CharObject*>;

    explicit Skill_1331(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_1331>(*this); }

    std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const override;

    // The living and dead bombs a slot's parameter lists; null when it holds no list.
    static BombList* Bombs(SkillSlot& slot);

protected:
    Task Action() override;

private:
    void OnBombDie(CharObject* killer);
};

} // namespace game
