#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "rules/board/MapNode.h"
#include "rules/skills/HardPoints.h"
#include "rules/skills/SkillPrepareData.h"

namespace game {

class CharObject;

// The geometry the effect player and the skill actions share, and the
// conversions from the board to what an effect playback reads. Headings are
// measured on the ground plane (x, z), clockwise from +z seen from above.
class SkillFxUtility {
public:
    // The distance between the points' ground projections; heights are ignored.
    static float GetDistance(glm::vec3 from, glm::vec3 to);
    // The heading of a vector in degrees, above 0 up to 360: +z gives 360,
    // +x 90, -z 180, -x 270.
    static float GetAngle(glm::vec3 vector);
    // A turn about the vertical axis, in whole degrees, that points an
    // object's -z axis from `from` toward `to`; identity when the points share
    // x and z.
    static glm::quat GetRotation(glm::vec3 from, glm::vec3 to);
    // The eighth of a turn of that rotation: `to` straight along -z is Top,
    // along +x Left, along +z Bottom, along -x Right. Points that share x and
    // z give Top.
    static Direction GetDirection(glm::vec3 from, glm::vec3 to);

    // The world points of cells, for units of one cell.
    static std::vector<glm::vec3> GetPositions(const std::vector<MapNode>& mapDamagePos);
    // The attach points of units: where each model stands, and its root.
    static std::vector<HardPoints> GetTargets(const std::vector<CharObject*>& chars);
    static HardPoints GetHardPoints(const CharObject& unit);

private:
    // The whole degrees of GetRotation; -1 when the points share x and z.
    static int RotationDegrees(glm::vec3 from, glm::vec3 to);
};

} // namespace game
