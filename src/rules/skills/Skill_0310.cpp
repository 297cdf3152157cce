#include "rules/skills/Skill_0310.h"

#include <array>

#include "rules/board/Map.h"

namespace game {

std::vector<MapNode> Skill_0310::V_CalcSkillUseRange(MapVector chessPos, bool /*isSimulate*/) const
{
    // The simulation flag is not passed on: the computer players see the
    // same cells as the player.
    std::vector<MapNode> nodes = SkillAction::V_CalcSkillUseRange(chessPos, false);
    Map::Sort(nodes, false);
    std::array<bool, 9> taken{};
    for (MapNode& node : nodes) {
        if (!node.isSkillUseable) {
            continue;
        }
        const MapVector d = MapVector::LineDirection(chessPos, node.position);
        bool& direction = taken[static_cast<std::size_t>(d.x + 3 * d.y + 4)];
        if (direction) {
            node.isSkillUseable = false;
        } else {
            direction = true;
        }
    }
    return nodes;
}

} // namespace game
