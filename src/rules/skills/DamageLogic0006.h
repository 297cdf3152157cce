#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

// A taunt: each affected unit that can aim its normal attack at the caster
// is made to strike it, after the distance delay.
class DamageLogic0006 : public DamageLogicBase {
public:
    using DamageLogicBase::DamageLogicBase;

protected:
    Chain ProcessLogicTarget(CharObject* target) override;
};

} // namespace game
