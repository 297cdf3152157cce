/*
 * Answers questions about a unit's skill slots and attack reach, keeping no state of its own. The
 * attack queries build on one another: the slot gives the action, the action gives the targets,
 * and reach is whether that list has entries. A unit without UnitSkills yields null slots.
 */
#include "rules/ai/AIUnit.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTeam.h"
#include "rules/board/CharObject.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"

namespace game {

SkillSlot* AIUnit::AttackSlot(const CharObject& unit)
{
    const UnitSkills* skills = UnitSkills::Of(unit);
    return skills != nullptr ? skills->GetAttackSkill() : nullptr;
}

SkillSlot* AIUnit::HeroSkill(const CharObject& unit, int index)
{
    const UnitSkills* skills = UnitSkills::Of(unit);
    return skills != nullptr ? skills->GetHeroSkill(index) : nullptr;
}

SkillSlot* AIUnit::SummonerSkill(const CharObject& unit, int index)
{
    const UnitSkills* skills = UnitSkills::Of(unit);
    return skills != nullptr ? skills->GetSummonerSkill(index) : nullptr;
}

const SkillAction* AIUnit::AttackAction(const CharObject& unit)
{
    const SkillSlot* slot = AttackSlot(unit);
    // The pointer is borrowed from the slot's data, so callers must not delete it.
    return slot != nullptr ? slot->actionData().get() : nullptr;
}

std::vector<CharObject*> AIUnit::AttackTargetsFrom(const CharObject& unit, MapVector from, bool shuffle)
{
    const SkillAction* attack = AttackAction(unit);
    if (attack == nullptr) return {};
    // Range and targets are both computed from `from`, which need not be the unit's present cell.
    return attack->GetCastTarget(from, attack->GetCastRange(from, false), shuffle);
}

bool AIUnit::AttackReachesFrom(const CharObject& unit, MapVector from)
{
    // Only emptiness counts, so no shuffled order is requested.
    return !AttackTargetsFrom(unit, from, false).empty();
}

const BattleTeam* AIUnit::EnemyTeam(const CharObject& unit)
{
    return BattleGlobal::Instance().GetEnemyTeam(unit.ownTeamID());
}

} // namespace game
