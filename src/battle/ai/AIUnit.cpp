/*
 * Answers what a unit can do with its skills and builds its basic attack. Slots are looked up
 * through UnitSkills; a unit without skills gives a null slot, which the other methods turn into
 * false, a null action or an empty target list. Attack picks the cell, creates the action and
 * deducts its cost, and QueueAttack then hands that action to both units.
 */
#include "battle/ai/AIUnit.h"

#include "battle/board/BattleGlobal.h"
#include "battle/board/BattleTeam.h"
#include "battle/board/CharObject.h"
#include "battle/board/Map.h"
#include "battle/skills/SkillAction.h"
#include "battle/skills/SkillSlot.h"
#include "battle/skills/UnitSkills.h"

namespace game {

bool AIUnit::CanActionAttack(const CharObject& unit, bool checkTarget)
{
    const SkillSlot* slot = AttackSlot(unit);
    if (slot == nullptr || unit.isDead() || unit.isSoul() || unit.isActionAttacked() || !slot->CanUseSkill()) {
        return false;
    }
    // Without checkTarget a unit that is ready to attack passes even with nobody in reach.
    return !checkTarget || AttackReachesFrom(unit, unit.chessPosition);
}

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
    return slot != nullptr ? slot->actionData().get() : nullptr;
}

std::shared_ptr<SkillAction> AIUnit::Attack(CharObject& unit, const CharObject& target)
{
    SkillSlot* slot = AttackSlot(unit);
    const SkillAction* prototype = AttackAction(unit);
    // The prototype only answers the range test below; the action handed out comes from GetAction.
    if (slot == nullptr || prototype == nullptr) return nullptr;
    // The footprint row by row; ties of distance are drawn even when the
    // cells turn out to be out of range, as every client draws them.
    std::vector<MapNode> cells;
    // A target of volume 2 at (3, 4) gives (3, 4), (4, 4), (3, 5) and (4, 5).
    for (int dy = 0; dy < target.volume; ++dy) {
        for (int dx = 0; dx < target.volume; ++dx) {
            const MapVector cell(target.chessPosition.x + dx, target.chessPosition.y + dy);
            cells.emplace_back(cell, unit.GetFinalDistance(cell));
        }
    }
    Map::Sort(cells, true);
    for (const MapNode& node : cells) {
        if (!prototype->IsInCastRange(node.position)) continue;
        // The first sorted cell in range decides. The cost is deducted only once an action exists,
        // so a failed GetAction or a target out of range returns null before DeductSkillCost.
        std::shared_ptr<SkillAction> action = slot->GetAction(AttackType::Attack);
        if (action == nullptr) return nullptr;
        action->SetActor(&unit);
        action->SetPos(node.position);
        slot->DeductSkillCost();
        unit.attackRangeDirty = true;
        return action;
    }
    return nullptr;
}

void AIUnit::QueueAttack(CharObject& unit, CharObject& target, const std::shared_ptr<SkillAction>& action)
{
    unit.AddExclusiveAction(action);
    target.AddReferenceAction(action);
}

// Judges the attack as if the unit stood on `from`, so a cell can be weighed before any move; the
// unit's own position is not read here.
std::vector<CharObject*> AIUnit::AttackTargetsFrom(const CharObject& unit, MapVector from, bool shuffle)
{
    const SkillAction* attack = AttackAction(unit);
    if (attack == nullptr) return {};
    return attack->GetCastTarget(from, attack->GetCastRange(from, false), shuffle);
}

bool AIUnit::AttackReachesFrom(const CharObject& unit, MapVector from)
{
    // Only emptiness matters here, so the targets are asked for unshuffled.
    return !AttackTargetsFrom(unit, from, false).empty();
}

const BattleTeam* AIUnit::EnemyTeam(const CharObject& unit)
{
    return BattleGlobal::Instance().GetEnemyTeam(unit.ownTeamID());
}

} // namespace game
