#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

// A heal by the row's base damage on each affected unit, after the
// distance delay; nothing below one point.
class DamageLogic0002 : public DamageLogicBase {
public:
    using DamageLogicBase::DamageLogicBase;

protected:
    Chain ProcessLogicTarget(CharObject* target) override;
};

} // namespace game
