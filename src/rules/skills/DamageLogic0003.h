#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

// Ends the life of each affected unit (of the data id SkillParam1 names,
// any unit for 0) at once.
class DamageLogic0003 : public DamageLogicBase {
public:
    using DamageLogicBase::DamageLogicBase;

protected:
    Chain ProcessLogicTarget(CharObject* target) override;
};

} // namespace game
