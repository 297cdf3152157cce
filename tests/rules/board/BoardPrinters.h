#pragma once

#include <ostream>

#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"

namespace game {

// Failure messages show cells as the board writes them.
inline void PrintTo(const MapVector& cell, std::ostream* os)
{
    *os << cell.ToString();
}

inline void PrintTo(const MapNode& node, std::ostream* os)
{
    *os << node.ToString();
}

} // namespace game
