/*
 * Sets the remaining life turns of matching units to 0 directly, so no delayed action is chained.
 */
#include "rules/skills/DamageLogic0003.h"

#include "rules/board/CharObject.h"
#include "design/SkillDataPacket.h"

namespace game {

DamageLogicBase::Chain DamageLogic0003::ProcessLogicTarget(CharObject* target)
{
    if (skillData_->SkillParam1 == 0 || skillData_->SkillParam1 == target->dataID()) {
        target->SetLifeTurn(0);
    }
    return std::nullopt;
}

} // namespace game
