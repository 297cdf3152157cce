#pragma once

namespace game {

// The direction a piece of a dragged path points in, on the screen.
enum class GridDirection : int {
    None = 0,
    Top = 1,
    Left = 2,
    Down = 3,
    Right = 4,
};

} // namespace game
