/*
 * Turns cells and units into world points, attach points and facings for effect playback. The
 * lists keep the order of their input, and a unit with no model gets its point from its board cell
 * instead.
 */
#include "battle/skills/SkillFxUtility.h"

#include <cmath>

#include "battle/board/CharObject.h"
#include "battle/board/Map.h"
#include "engine/core/Transform.h"

namespace game {

std::vector<glm::vec3> SkillFxUtility::GetPositions(const std::vector<MapNode>& mapDamagePos)
{
    std::vector<glm::vec3> points;
    points.reserve(mapDamagePos.size());
    for (const MapNode& node : mapDamagePos) {
        points.push_back(Map::MapToWorldPoint(node.position, 1));
    }
    return points;
}

HardPoints SkillFxUtility::GetHardPoints(const CharObject& unit)
{
    HardPoints points;
    points.root = unit.root();
    // A headless unit has no model: the effect stands where the model would.
    points.position = points.root ? points.root->Position() : Map::MapToWorldPoint(unit.chessPosition, unit.volume);
    return points;
}

std::vector<HardPoints> SkillFxUtility::GetTargets(const std::vector<CharObject*>& chars)
{
    std::vector<HardPoints> targets;
    targets.reserve(chars.size());
    for (const CharObject* unit : chars) {
        // Units are dereferenced unchecked, so the list must hold no null.
        targets.push_back(GetHardPoints(*unit));
    }
    return targets;
}

Direction SkillFxUtility::GetDirection(glm::vec3 from, glm::vec3 to)
{
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    // Two points that differ only in height have no direction on the ground, so they face Top.
    if (dx == 0.0f && dz == 0.0f) {
        return Direction::Top;
    }
    // Clockwise angle from +z in eighths of a turn, each sector centred on
    // its direction.
    constexpr float pi = 3.14159265358979f;
    // Passing dx first puts angle 0 on +z and lets it grow towards +x, which matches the clockwise
    // order of Direction.
    float angle = std::atan2(dx, dz);
    if (angle < 0.0f) {
        angle += 2.0f * pi;
    }
    // dx = dz = 1 gives 1 + 0.5, floored to 1, TopRight. An angle of 350 degrees gives about 7.78
    // + 0.5, floored to 8, which the modulo wraps to 0, Top.
    const int sector = static_cast<int>(std::floor(angle / (pi / 4.0f) + 0.5f)) % 8;
    return static_cast<Direction>(sector);
}

} // namespace game
