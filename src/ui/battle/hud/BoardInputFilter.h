#pragma once

#include "rules/board/MapVector.h"

#include <optional>

namespace game {

// Turns the touch area's events into the battle scene's board codes: 1 touch,
// 3 drag start, 4 drag (once per newly entered cell), 5 drag end, 6 long
// press. A gesture of two or more fingers reports nothing.
class BoardInputFilter {
public:
    static constexpr int Touch = 1;
    static constexpr int DragStart = 3;
    static constexpr int Drag = 4;
    static constexpr int DragEnd = 5;
    static constexpr int LongPress = 6;

    std::optional<int> OnTouch(int touches) const { return touches <= 1 ? std::optional<int>(Touch) : std::nullopt; }
    std::optional<int> OnDragStart(int touches, MapVector cell);
    std::optional<int> OnDrag(int touches, MapVector cell);
    std::optional<int> OnDragEnd(int touches);
    std::optional<int> OnLongPress(int touches) const
    {
        return touches <= 1 ? std::optional<int>(LongPress) : std::nullopt;
    }

    MapVector LastDragPos() const { return lastDragPos_; }

private:
    MapVector lastDragPos_ = MapVector(0, -1);
};

} // namespace game
