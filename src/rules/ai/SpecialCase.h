#pragma once

#include <cstdint>

#include "rules/board/MapVector.h"

namespace game {

class CharObject;

// Patterns of units around a cell, described by special-case rows: a group
// matches when one of its rows has every entry satisfied.
class SpecialCase {
public:
    // Whether a row of the group matches around `position`; entries are
    // offsets from it, an entry (0, 0) is unused.
    static bool CheckSpecialCase(const CharObject& actor, MapVector position, int GroupID);
    // team 1: the cell is on the board. Otherwise a living unit covering the
    // cell on the actor's team (2), on another team (3) or on any team, of a
    // type sharing a bit with `charType`, with a character flag sharing a bit
    // with `flag`, of the data id `value` (each 0: any).
    static bool CheckPosition(const CharObject& actor, MapVector pos, int team, std::uint32_t charType,
                              std::uint32_t flag, int value);
};

} // namespace game
