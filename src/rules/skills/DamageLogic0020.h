#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

// Cuts the cooldown of the affected unit's slot SkillParam1 by SkillParam2
// team turns (clears it below 1 or past what is left) and clears its uses.
class DamageLogic0020 : public DamageLogicBase {
public:
    using DamageLogicBase::DamageLogicBase;

protected:
    Chain ProcessLogicTarget(CharObject* target) override;
};

} // namespace game
