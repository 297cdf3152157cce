#pragma once

#include "rules/board/MapVector.h"
#include "core/PtMapVector.h"

namespace game {

// A board cell kept scrambled in memory, as the unit's protected positions are.
using PtMapVector = PtMapVectorOf<MapVector>;

} // namespace game
