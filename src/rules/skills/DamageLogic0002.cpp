/*
 * Computes the heal with the same damage group that hits use, taking its base total as the points
 * to restore.
 */
#include "rules/skills/DamageLogic0002.h"

#include "rules/board/CharObject.h"
#include "rules/skills/HealAction.h"
#include "rules/skills/SkillDamageGroup.h"
#include "design/SkillDataPacket.h"

namespace game {

DamageLogicBase::Chain DamageLogic0002::ProcessLogicTarget(CharObject* target)
{
    const int heal = SkillDamageGroup::Create(*skillData_, *self_, target).GetBaseTotalDamage();
    // A target with nothing to heal adds no action to the chain.
    if (heal < 1) {
        return std::nullopt;
    }
    auto action = std::make_shared<HealAction>(target);
    action->SetHeal(heal);
    return DelayedChain(target, action);
}

} // namespace game
