/*
 * Stateless helpers between the skills and the board: hits are dealt and noted, models slide
 * without a change of board cell, and node lists shrink to their usable points.
 */
#include "rules/skills/PatternSkillSupport.h"

#include "rules/board/BattleRecord.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/RecordManager.h"
#include "rules/skills/MoveTweens.h"
#include "engine/tween/Ease.h"

namespace game::PatternSkillSupport {

BattleRecord* RecordOf(int recordID)
{
    BattleSceneServices* scene = BattleSceneServices::Instance();
    // Record numbers start at 1, so 0 or less means the use has no record.
    return scene && recordID >= 1 ? scene->recordManager().GetRecord(recordID) : nullptr;
}

int HitAndRecord(CharObject& caster, CharObject& target, const DamageGroup& damage, int recordID)
{
    // The record notes what DealDamage returned; the hit lands and its result is returned even
    // when there is no record.
    const int dealt = caster.DealDamage(&target, damage);
    if (BattleRecord* record = RecordOf(recordID)) {
        record->AddEvent(target, HistoryCType::Damage, dealt);
    }
    return dealt;
}

void TweenModelTo(CharObject& unit, MapVector cell, float seconds, glm::vec3 offset)
{
    MoveTweens::CompleteAll(unit);
    // The volume is fixed at 1, so larger units are placed as if they filled one cell.
    MoveTweens::MoveTo(unit, Map::MapToWorldPoint(cell, 1) + offset, seconds, engine::Ease::OutQuart);
}

std::vector<glm::vec2> UsablePoints(const std::vector<MapNode>& nodes)
{
    std::vector<glm::vec2> points;
    for (const MapNode& node : nodes) {
        if (node.isSkillUseable) {
            points.push_back(node.position.ToVector2());
        }
    }
    return points;
}

} // namespace game::PatternSkillSupport
