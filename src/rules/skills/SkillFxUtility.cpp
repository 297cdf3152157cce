/*
 * Turns board positions into the distances, headings, rotations and attach points that effects
 * use. GetRotation and GetDirection both build on RotationDegrees, which takes its heading from
 * GetAngle, so an effect's turn and its eighth agree. The two list conversions give an empty list
 * while no BattleSceneServices instance exists.
 */
#include "rules/skills/SkillFxUtility.h"

#include <cmath>

#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

} // namespace

float SkillFxUtility::GetDistance(glm::vec3 from, glm::vec3 to)
{
    const double dx = static_cast<double>(to.x) - from.x;
    const double dz = static_cast<double>(to.z) - from.z;
    return static_cast<float>(std::sqrt(dx * dx + dz * dz));
}

float SkillFxUtility::GetAngle(glm::vec3 vector)
{
    // The angle to +z (0..180), from the components themselves rather than
    // an arc cosine, so that the eighths of a turn come out exact.
    const double x = vector.x;
    const double y = vector.y;
    const double z = vector.z;
    double a = std::atan2(std::sqrt(x * x + y * y), z) * kDegreesPerRadian;
    const double whole = std::round(a);
    // Removes rounding residue, since RotationDegrees later cuts the fraction off and GetDirection
    // divides by 45.
    if (std::abs(a - whole) < 1e-6) {
        a = whole;
    }
    // The angle to +z is the same on both sides, so the sign of x picks the half: (1, 0, 1) gives
    // 45 and (-1, 0, 1) gives 315.
    return static_cast<float>(x > 0.0 ? a : 360.0 - a);
}

int SkillFxUtility::RotationDegrees(glm::vec3 from, glm::vec3 to)
{
    const glm::vec3 d(to.x - from.x, 0.0f, to.z - from.z);
    // Equal ground points have no heading; -1 lies outside the normal result of 0 to 359, so
    // callers test for a negative value.
    if (d.x == 0.0f && d.z == 0.0f) {
        return -1;
    }
    // The half turn makes -z the zero heading. A target along +x has angle 90, which becomes -90
    // and then 270.
    int k = static_cast<int>(GetAngle(d) - 180.0f);
    if (k > 360) {
        k -= 360;
    }
    if (k < 0) {
        k += 360;
    }
    return k;
}

glm::quat SkillFxUtility::GetRotation(glm::vec3 from, glm::vec3 to)
{
    const int k = RotationDegrees(from, to);
    if (k < 0) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return engine::Transform::EulerToRotation(glm::vec3(0.0f, static_cast<float>(k), 0.0f));
}

Direction SkillFxUtility::GetDirection(glm::vec3 from, glm::vec3 to)
{
    const int k = RotationDegrees(from, to);
    if (k < 0) {
        return Direction::Top;
    }
    // Each eighth starts at its own heading and is not centred on it: 44 is still Top, 45 is
    // TopRight, and 270 gives 6, Left.
    return static_cast<Direction>((k / 45) % 8);
}

std::vector<glm::vec3> SkillFxUtility::GetPositions(const std::vector<MapNode>& mapDamagePos)
{
    // Outside a battle a playback has no cells.
    if (!BattleSceneServices::Instance()) {
        return {};
    }
    std::vector<glm::vec3> points;
    points.reserve(mapDamagePos.size());
    for (const MapNode& node : mapDamagePos) {
        points.push_back(Map::MapToWorldPoint(node.position, 1));
    }
    return points;
}

HardPoints SkillFxUtility::GetHardPoints(const CharObject& unit)
{
    engine::Transform* root = unit.root();
    // A headless unit has no model: the effect stands where the model would.
    const glm::vec3 position = root ? root->Position() : Map::MapToWorldPoint(unit.chessPosition, unit.volume);
    return HardPoints(position, root);
}

std::vector<HardPoints> SkillFxUtility::GetTargets(const std::vector<CharObject*>& chars)
{
    if (!BattleSceneServices::Instance()) {
        return {};
    }
    std::vector<HardPoints> targets;
    targets.reserve(chars.size());
    // Keeps the order of the units; each pointer is dereferenced, so the list must hold no nulls.
    for (const CharObject* unit : chars) {
        targets.push_back(GetHardPoints(*unit));
    }
    return targets;
}

} // namespace game
