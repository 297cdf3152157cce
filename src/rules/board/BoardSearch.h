#pragma once

#include <vector>

#include "rules/board/MapVector.h"

namespace game {

// The range shapes of the board: which cells a skill's use or fire range
// covers around a caster. Every client must list the same cells in the same
// order, since the computer players and the skills choose from these lists.
class BoardSearch {
public:
    // The cells of a range shape (a GRID_TYPE value) measured from `start`,
    // for a caster whose footprint has corner `origin` and side `volume`.
    // Cells off the board are dropped; the order is the shape's own.
    static std::vector<MapVector> FindAttackPosition(MapVector start, MapVector origin, int volume, int rangeType,
                                                     int maxRange, int minRange);
    // The same around a footprint at `start`, without a facing; the shapes
    // that need a facing give only the start cell (when minRange < 1).
    static std::vector<MapVector> FindAttackPosition(MapVector start, int volume, int rangeType, int maxRange,
                                                     int minRange);
};

} // namespace game
