#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

// Changes the weapon in each affected unit's first occupied equipment slot
// into another, when it is the weapon the row names; a prefixed weapon keeps
// its prefix when the new weapon exists only with it.
class DamageLogic0021 : public DamageLogicBase {
public:
    using DamageLogicBase::DamageLogicBase;

protected:
    Chain ProcessLogicTarget(CharObject* target) override;
};

} // namespace game
