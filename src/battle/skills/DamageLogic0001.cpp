/*
 * Turns one target into one hit: the damage is computed from the skill row and the caster, put
 * into an action, and returned as a delayed chain.
 */
#include "battle/skills/DamageLogic0001.h"

#include "battle/board/CharObject.h"
#include "battle/board/DamageAction.h"
#include "battle/skills/SkillDamageGroup.h"
#include "design/SkillDataPacket.h"

namespace game {

DamageLogicBase::Chain DamageLogic0001::ProcessLogicTarget(CharObject* target)
{
    DamageGroup group = SkillDamageGroup::Create(*skillData_, *self_, target);
    // The use's own hurt type replaces the one Create left in the group, so this must come before
    // the group goes to the hit.
    group.attackType = hurtType_;
    auto hit = std::make_shared<DamageAction>(self_);
    hit->SetTarget(target);
    hit->SetDamage(group);
    return DelayedChain(target, hit);
}

} // namespace game
