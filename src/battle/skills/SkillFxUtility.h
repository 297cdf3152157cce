#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "battle/board/MapNode.h"
#include "battle/skills/HardPoints.h"
#include "battle/skills/SkillPrepareData.h"

namespace game {

class CharObject;

// Conversions from the board to what an effect playback reads.
class SkillFxUtility {
public:
    // The world points of cells, for units of one cell.
    static std::vector<glm::vec3> GetPositions(const std::vector<MapNode>& mapDamagePos);
    // The attach points of units: where each model stands, and its root.
    static std::vector<HardPoints> GetTargets(const std::vector<CharObject*>& chars);
    static HardPoints GetHardPoints(const CharObject& unit);
    // The eight-way direction on the ground plane from one world point to
    // another; straight up the board (+z) is Top.
    static Direction GetDirection(glm::vec3 from, glm::vec3 to);
};

} // namespace game
