/*
 * Pins the exact cells, and in most cases their order, that BoardSearch::FindAttackPosition gives
 * for each grid shape. One overload takes a centre, the other a target cell followed by the
 * caster's cell, from which the facing comes; then both take the caster's width, the shape, the
 * range and the start distance. The board has 6 columns and 8 rows, so expected lists near an edge
 * are shorter than the full shape.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardPrinters.h"
#include "LogCapture.h"
#include "rules/board/BoardSearch.h"
#include "design/GameDefTypes.h"

namespace game {
namespace {

using Cells = std::vector<MapVector>;

constexpr int Plus = GRID_TYPE::PLUS;
constexpr int Asterisk = GRID_TYPE::ASTERISK;
constexpr int Square = GRID_TYPE::SQUARE;
constexpr int TShape = GRID_TYPE::T;
constexpr int All = GRID_TYPE::ALL;
constexpr int Cross = GRID_TYPE::CROSS;
constexpr int Diamond = GRID_TYPE::DIAMOND;
constexpr int Circle = GRID_TYPE::CIRCLE;
constexpr int Line = GRID_TYPE::LINE;
constexpr int Horizontal = GRID_TYPE::HORIZONTAL;

TEST(RangeShapes, SquareRingAroundAOneCellCaster)
{
    EXPECT_EQ(BoardSearch::FindAttackPosition({2, 2}, 1, Square, 1, 1),
              (Cells{{1, 1}, {3, 3}, {1, 3}, {3, 1}, {1, 2}, {3, 2}, {2, 3}, {2, 1}}));
}

// At the corner two of the four arms fall off the board, so three cells are left. A caster of
// width 2 at (2, 2) covers columns and rows 2 to 3; its arms lie at 1 and 4, two cells on each
// side.
TEST(RangeShapes, PlusKeepsTheCentreFirstAndDropsCellsOffTheBoard)
{
    EXPECT_EQ(BoardSearch::FindAttackPosition({0, 0}, 1, Plus, 1, 0), (Cells{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(BoardSearch::FindAttackPosition({2, 2}, 2, Plus, 1, 1),
              (Cells{{1, 2}, {4, 2}, {2, 1}, {2, 4}, {1, 3}, {4, 3}, {3, 1}, {3, 4}}));
}

TEST(RangeShapes, LineExcludesItsFarEnd)
{
    // Offsets run from the start up to, but not including, the range: from 1 to below 1 is
    // nothing. With range 3 the offsets 1 and 2 give columns 4 and 5.
    EXPECT_TRUE(BoardSearch::FindAttackPosition({3, 2}, {2, 2}, 1, Line, 1, 1).empty());
    EXPECT_EQ(BoardSearch::FindAttackPosition({3, 2}, {2, 2}, 1, Line, 3, 1), (Cells{{4, 2}, {5, 2}}));
    EXPECT_EQ(BoardSearch::FindAttackPosition({3, 3}, {2, 2}, 1, Line, 3, 1), (Cells{{4, 4}, {5, 5}}));
}

TEST(RangeShapes, TBandWidensAwayFromTheCaster)
{
    // The band is as many cells wide to each side as its offset from the target cell: offset 1
    // spans rows 1 to 3, offset 2 rows 0 to 4.
    EXPECT_EQ(BoardSearch::FindAttackPosition({3, 2}, {2, 2}, 1, TShape, 2, 1),
              (Cells{{4, 1}, {4, 2}, {4, 3}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}));
    // A wide caster measures from the caster-wide column at the start.
    EXPECT_EQ(BoardSearch::FindAttackPosition({4, 2}, {2, 2}, 2, TShape, 1, 0),
              (Cells{{4, 2}, {4, 3}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}));
}

TEST(RangeShapes, HorizontalRunsAcrossTheFacing)
{
    // Here the range is the whole width: 3 gives the middle cell and one on each side.
    EXPECT_EQ(BoardSearch::FindAttackPosition({3, 2}, {2, 2}, 1, Horizontal, 3, 0), (Cells{{3, 2}, {3, 1}, {3, 3}}));
}

TEST(RangeShapes, CircleIsADiscBySquaredDistanceWithoutItsCentre)
{
    const Cells disc = BoardSearch::FindAttackPosition({2, 3}, 1, Circle, 2, 1);
    auto has = [&](MapVector cell) { return std::find(disc.begin(), disc.end(), cell) != disc.end(); };
    EXPECT_TRUE(has({4, 4}));  // offset (2, 1): 5 <= 6
    EXPECT_FALSE(has({4, 5})); // offset (2, 2): 8 > 6
    EXPECT_FALSE(has({2, 3}));
    // The 5 by 5 block has 25 cells; four corners and the centre drop out.
    EXPECT_EQ(disc.size(), 20u);
}

TEST(RangeShapes, DiamondAsteriskCrossAndAll)
{
    const Cells diamond = BoardSearch::FindAttackPosition({2, 3}, 1, Diamond, 2, 2);
    ASSERT_EQ(diamond.size(), 8u);
    for (MapVector cell : diamond) {
        EXPECT_EQ(MapVector::MoveDistance(cell, {2, 3}), 2) << cell.ToString();
    }
    EXPECT_EQ(BoardSearch::FindAttackPosition({2, 3}, 1, Cross, 1, 1), (Cells{{1, 2}, {1, 4}, {3, 2}, {3, 4}}));
    EXPECT_EQ(BoardSearch::FindAttackPosition({2, 3}, 1, Asterisk, 1, 1).size(), 8u);
    // The range of 0 does not limit this shape. A start of 1 leaves out the caster's own 2 by 2
    // cells: 48 - 4 = 44, and the first cell left in column 0 is row 2.
    const Cells all = BoardSearch::FindAttackPosition({0, 0}, 2, All, 0, 1);
    EXPECT_EQ(all.size(), 44u);
    EXPECT_EQ(all.front(), MapVector(0, 2));
}

TEST(RangeShapes, ShapesThatNeedAFacingReportIt)
{
    testing::LogCapture log;
    // Target and caster on one cell give no direction. The overload without a caster cell refuses
    // these shapes by type instead, yet still returns the centre when the start is 0.
    EXPECT_TRUE(BoardSearch::FindAttackPosition({2, 2}, {2, 2}, 1, Line, 3, 1).empty());
    EXPECT_TRUE(log.HasErrorEndingWith("invalid range direction."));
    EXPECT_EQ(BoardSearch::FindAttackPosition({2, 2}, 1, TShape, 3, 0), (Cells{{2, 2}}));
    EXPECT_TRUE(log.HasErrorEndingWith("invalid range type."));
    EXPECT_TRUE(BoardSearch::FindAttackPosition({2, 2}, 1, Line, 3, 1).empty());
}

TEST(RangeShapes, UnknownTypesGiveOnlyTheCentreCells)
{
    EXPECT_EQ(BoardSearch::FindAttackPosition({1, 1}, 2, GRID_TYPE::INVERSET, 3, 0), (Cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    EXPECT_TRUE(BoardSearch::FindAttackPosition({1, 1}, 2, GRID_TYPE::SINGLE, 3, 1).empty());
}

} // namespace
} // namespace game
