#include "rules/skills/Skill_0736.h"

#include <algorithm>
#include <cmath>

#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/CarryStep.h"
#include "design/GameDefTypes.h"

namespace game {

std::vector<MapNode> Skill_0736::V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const
{
    return CarryStep::ReleaseRange(*this, SkillAction::V_CalcSkillUseRange(chessPos, false), chessPos, isSimulate,
                                   false);
}

float Skill_0736::FlyTime(const CharObject& caster, MapVector target)
{
    // Measured between unmirrored board points, not from the held models:
    // those hang where the caster's animation puts its hand, on a board that
    // is mirrored for some viewers, and the fly time decides when the next
    // action runs, so every client must get the same.
    const glm::vec3 to = Map::MapToWorldPoint(target, 1, false);
    const glm::vec3 from = Map::MapToWorldPoint(caster.chessPosition, caster.volume, false);
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz) * 0.05f;
}

Task Skill_0736::V_ProcessEffect()
{
    Task effect = SkillAction::V_ProcessEffect();
    co_yield std::move(effect);
    float flyTime = 0.0f;
    const std::optional<std::vector<CharObject*>> held = CarryStep::Held(*actor(), indexInChar);
    if (held && !held->empty()) {
        flyTime = FlyTime(*actor(), targetPos_);
        for (auto unit = held->rbegin(); unit != held->rend(); ++unit) {
            CarryStep::StartMove(*this, **unit, MoveType::Throw, flyTime, targetPos_, ANIM_DEF::KNOCKBACK, false);
            CarryStep::AddAffected(*this, **unit, affectObj_);
        }
    }
    WaitForBattleTime flight(std::max(flyTime, 0.01f));
    co_yield std::move(flight);
}

} // namespace game
