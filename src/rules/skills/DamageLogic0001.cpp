/*
 * Builds the damage for one target from the skill row and the caster, and hands a hit action to
 * DelayedChain.
 */
#include "rules/skills/DamageLogic0001.h"

#include "rules/board/CharObject.h"
#include "rules/board/DamageAction.h"
#include "rules/skills/SkillDamageGroup.h"
#include "design/SkillDataPacket.h"

namespace game {

DamageLogicBase::Chain DamageLogic0001::ProcessLogicTarget(CharObject* target)
{
    DamageGroup group = SkillDamageGroup::Create(*skillData_, *self_, target);
    // Set before SetDamage, so that the group passed to the hit carries this logic's attack type.
    group.attackType = hurtType_;
    auto hit = std::make_shared<DamageAction>(self_);
    hit->SetTarget(target);
    hit->SetDamage(group);
    return DelayedChain(target, hit);
}

} // namespace game
