#pragma once

#include "rules/skills/DamageLogicBase.h"

namespace game {

// Summons the unit of data id SkillParam1 on each affected cell for
// SkillParam2 team turns; SkillParam3 1 puts it on the other side, 2 gives it
// the caster's stage tag.
class DamageLogic0014 : public DamageLogicBase {
public:
    using DamageLogicBase::DamageLogicBase;

protected:
    Chain ProcessLogicPos(const MapNode& pos) override;
};

} // namespace game
