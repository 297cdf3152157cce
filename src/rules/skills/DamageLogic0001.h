#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

// A hit of the row's damage on each affected unit, after the distance delay.
class DamageLogic0001 : public DamageLogicBase {
public:
    using DamageLogicBase::DamageLogicBase;

protected:
    Chain ProcessLogicTarget(CharObject* target) override;
};

} // namespace game
