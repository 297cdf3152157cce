#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

// Adds stacks of buff SkillParam2 to each affected unit, as many as the
// row's stat fields count on the unit (SkillParam1 1) or on the caster.
class DamageLogic0018 : public DamageLogicBase {
public:
    using DamageLogicBase::DamageLogicBase;

    // One term per stat field of the row: V fields divide the stat, P fields
    // take their percent of it.
    int CalcBuffCount(const CharObject& basis) const;

protected:
    Chain ProcessLogicTarget(CharObject* target) override;
};

} // namespace game
