#pragma once

#include <string>

#include "rules/board/MapVector.h"

namespace game {

// One cell of a board search: its step distance from the start and what the
// search learned about it. The skill code and the computer players add their
// marks and scores to the nodes they are handed.
struct MapNode {
    MapVector position;
    // Steps from the start of the search; -1 for a cell that was only looked at.
    int distance = 0;
    // A unit may pass through the cell but may not stop on it.
    bool isPassOnly = false;
    bool isBlock = false;
    bool isSkillUseable = false;
    bool isSkillSkull = false;
    int Attackvalue = 0;

    MapNode() = default;
    MapNode(MapVector pos, int dist) : position(pos), distance(dist) {}
    MapNode(int x, int y, int dist) : position(x, y), distance(dist) {}

    // Orders by distance only.
    int CompareTo(const MapNode& other) const
    {
        return distance < other.distance ? -1 : (distance > other.distance ? 1 : 0);
    }

    std::string ToString() const;
};

} // namespace game
