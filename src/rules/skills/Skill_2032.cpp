/*
 * Queues the follow-up through AddExclusiveAction instead of the base charge's action chain.
 */
#include "rules/skills/Skill_2032.h"

#include "rules/board/CharObject.h"

namespace game {

void Skill_2032::AddFollowUp(CharObject& caster, const std::shared_ptr<SkillAction>& followUp)
{
    caster.AddExclusiveAction(followUp);
}

} // namespace game
