/*
 * Stores the target cell during the call itself, then returns the base task.
 */
#include "rules/skills/Skill_2831.h"

#include "rules/skills/SkillSlot.h"

namespace game {

Task Skill_2831::Action()
{
    if (slot) {
        slot->skillParam = targetPos_;
    }
    return SkillAction::Action();
}

} // namespace game
