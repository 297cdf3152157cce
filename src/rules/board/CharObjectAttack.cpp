// A unit's normal attacks: the action of its skill slot 0 aimed at a cell or
// at the nearest cell of a unit.
#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/SkillSlotBase.h"

namespace game {

// Gives null when the unit has no attack skill or TakeAction yields no action; neither the miss
// text nor attackRangeDirty is touched then.
WyObjectActionPtr CharObject::Attack(MapVector pos)
{
    SkillSlotBase* slot = GetAttackSkill();
    if (!slot) {
        return nullptr;
    }
    WyObjectActionPtr action = skillSlots_->TakeAction(*slot, AttackType::Attack, pos);
    if (!action) {
        return nullptr;
    }
    // The miss text only informs: the action taken above is still returned when the cell is not a
    // cast position.
    if (!skillSlots_->IsCastPosition(*slot, pos)) {
        ShowText("Miss!!", BattleScreenServices::Cyan, UITextType::Skill);
    }
    attackRangeDirty = true;
    return action;
}

// Writes cell only on success. A unit of volume 2 at (4,7) offers (4,7), (5,7), (4,8) and (5,8);
// the first one in sorted order that lies in cast range wins.
bool CharObject::FindAttackCell(const CharObject& target, MapVector& cell)
{
    SkillSlotBase* slot = GetAttackSkill();
    if (!slot) {
        return false;
    }
    std::vector<MapNode> nodes;
    for (int dy = 0; dy < target.volume; ++dy) {
        for (int dx = 0; dx < target.volume; ++dx) {
            const MapVector at = target.chessPosition + MapVector(dx, dy);
            nodes.emplace_back(at, GetFinalDistance(at));
        }
    }
    Map::Sort(nodes, true);
    for (const MapNode& node : nodes) {
        if (skillSlots_->IsInCastRange(*slot, node.position)) {
            cell = node.position;
            return true;
        }
    }
    return false;
}

WyObjectActionPtr CharObject::Attack(const CharObject& target)
{
    MapVector cell;
    return FindAttackCell(target, cell) ? Attack(cell) : nullptr;
}

// Unlike Attack, shows no miss text and leaves attackRangeDirty alone. FindAttackCell succeeds
// only with an attack slot, hence the dereference below without a second test.
WyObjectActionPtr CharObject::TauntAttack(const CharObject& target)
{
    MapVector cell;
    if (!FindAttackCell(target, cell)) {
        return nullptr;
    }
    return skillSlots_->TakeAction(*GetAttackSkill(), AttackType::Attack, cell);
}

} // namespace game
