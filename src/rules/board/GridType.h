#pragma once

namespace game {

// The kinds of cell highlight. The values are also the bit positions of a
// highlight object's set of active kinds.
enum class GridType : int {
    none = 0,
    R = 1,  // attack and skill ranges
    G = 2,  // the move range
    B = 3,
    BFlash = 4,  // an animated zoom
    MultiStep = 5,
    MultiStepFlash = 6,
    corenr = 7,  // path corner
    end = 8,     // path end
    line = 9,    // straight path piece
    Skull = 10,  // cells a skill would hit
    EnemyAttack = 11,  // the ranges of enemy units
    RFlash = 12,
    ZoomRed = 13,
    ZoomBlue = 14,
    FriendRange = 15,  // an ally's range
};

constexpr int GridBit(GridType type)
{
    return 1 << static_cast<int>(type);
}

} // namespace game
