/*
 * Passes on one-finger events as codes and remembers the last drag cell, so that repeated events
 * within one cell are dropped.
 */
#include "ui/battle/hud/BoardInputFilter.h"

namespace game {

std::optional<int> BoardInputFilter::OnDragStart(int touches, MapVector cell)
{
    if (touches > 1)
        return std::nullopt;
    // The start cell counts as entered: a drag event still inside it reports nothing.
    lastDragPos_ = cell;
    return DragStart;
}

std::optional<int> BoardInputFilter::OnDrag(int touches, MapVector cell)
{
    if (touches > 1 || cell == lastDragPos_)
        return std::nullopt;
    lastDragPos_ = cell;
    return Drag;
}

std::optional<int> BoardInputFilter::OnDragEnd(int touches)
{
    if (touches > 1)
        return std::nullopt;
    // Back to the initial value, so the next gesture is not compared with this one's last cell. An
    // end with several fingers returns earlier and keeps the cell.
    lastDragPos_ = MapVector(0, -1);
    return DragEnd;
}

} // namespace game
