/*
 * Runs the base class's Action only while the caster is a soul, with the caster as the sole
 * target.
 */
#include "rules/skills/Skill_2604.h"

#include "rules/board/CharObject.h"

namespace game {

bool Skill_2604::IsAffectTarget(const CharObject& obj) const
{
    return &obj == actor() && !obj.isDead() && obj.isSoul();
}

Task Skill_2604::Action()
{
    if (!actor()->isSoul()) {
        co_return;
    }
    Task use = SkillAction::Action();
    co_yield std::move(use);
}

} // namespace game
