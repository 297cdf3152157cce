/*
 * Finds which cell of a target an attack can strike and builds the forced attack of a taunted
 * unit. Taunt aims with the slot's action data first, and only then fetches the attack and pays
 * for it.
 */
#include "rules/skills/NormalAttack.h"

#include <vector>

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"

namespace game {

std::optional<MapVector> NormalAttack::AimCell(const SkillAction& attack, const CharObject& attacker,
                                               const CharObject& target)
{
    std::vector<MapNode> footprint;
    for (int dy = 0; dy < target.volume; ++dy) {
        // A target of volume 2 yields four cells, counted up from its chessPosition.
        for (int dx = 0; dx < target.volume; ++dx) {
            const MapVector cell(target.chessPosition.x + dx, target.chessPosition.y + dy);
            footprint.emplace_back(cell, attacker.GetFinalDistance(cell));
        }
    }
    // The whole footprint is sorted before the range test. Ties draw from the battle's generator,
    // so filtering first would change the number of draws.
    Map::Sort(footprint, true);
    for (const MapNode& node : footprint) {
        if (attack.IsInCastRange(node.position)) {
            return node.position;
        }
    }
    return std::nullopt;
}

std::shared_ptr<SkillAction> NormalAttack::Taunt(CharObject& unit, const CharObject& target)
{
    UnitSkills* skills = UnitSkills::Of(unit);
    SkillSlot* slot = skills ? skills->GetAttackSkill() : nullptr;
    if (!slot || !slot->actionData()) {
        return nullptr;
    }
    // Aiming comes before the cost, so a target out of reach costs the unit nothing.
    const std::optional<MapVector> cell = AimCell(*slot->actionData(), unit, target);
    if (!cell) {
        return nullptr;
    }
    std::shared_ptr<SkillAction> attack = slot->GetAction(AttackType::Attack);
    if (!attack) {
        return nullptr;
    }
    attack->SetPos(*cell);
    slot->DeductSkillCost();
    return attack;
}

} // namespace game
