// Board touches as the battle scene receives them.

#include "ui/battle/hud/BoardInputFilter.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

struct Gesture {
    BoardInputFilter filter;
    std::vector<int> codes;

    void Add(std::optional<int> code)
    {
        if (code)
            codes.push_back(*code);
    }
    // Plays a whole gesture into the filter. The first cell goes in twice, as the start and as the
    // first drag, so a filter that took it for a new cell would show an extra 4. cells must not be
    // empty, because front() needs an element.
    void Drag(int touches, const std::vector<MapVector>& cells)
    {
        Add(filter.OnDragStart(touches, cells.front()));
        for (MapVector cell : cells)
            Add(filter.OnDrag(touches, cell));
        Add(filter.OnDragEnd(touches));
    }
};

TEST(BoardInputFilterTest, ADragAcrossCellsReportsStartOnceEachNewCellOnceAndTheEnd)
{
    Gesture gesture;
    // Start gives 3, the moves to (1,2), (2,2) and back to (1,2) give a 4 each, and the end gives
    // 5. Coming back counts again: a cell is compared with the last one, not with all visited.
    gesture.Drag(1, {{1, 1}, {1, 1}, {1, 2}, {1, 2}, {2, 2}, {1, 2}});
    EXPECT_EQ(gesture.codes, (std::vector<int>{3, 4, 4, 4, 5}));
    EXPECT_EQ(gesture.filter.LastDragPos(), (MapVector{0, -1}));
}

TEST(BoardInputFilterTest, ADragWithinOneCellReportsOnlyStartAndEnd)
{
    Gesture gesture;
    gesture.Drag(1, {{3, 4}, {3, 4}, {3, 4}});
    EXPECT_EQ(gesture.codes, (std::vector<int>{3, 5}));
}

TEST(BoardInputFilterTest, TwoFingersReportNothing)
{
    Gesture gesture;
    gesture.Drag(2, {{0, 0}, {1, 0}});
    gesture.Add(gesture.filter.OnTouch(2));
    gesture.Add(gesture.filter.OnLongPress(2));
    EXPECT_TRUE(gesture.codes.empty());
    gesture.Add(gesture.filter.OnTouch(1));
    gesture.Add(gesture.filter.OnLongPress(0));
    EXPECT_EQ(gesture.codes, (std::vector<int>{1, 6}));
}

} // namespace
} // namespace game
