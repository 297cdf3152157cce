/*
 * Fixes the value rules of board cells and path nodes: bounds, bit index, distances, arithmetic,
 * rounding and text. The plain tests need nothing but the values themselves. The direction tests
 * also place units, so their fixture brings a board, and they check how a footprint wider than one
 * cell changes the direction between two places.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"

namespace game {
namespace {

TEST(MapVector, OnlyCellsOfTheSixByEightBoardAreValid)
{
    EXPECT_FALSE(MapVector(-1, 0).isValid());
    EXPECT_FALSE(MapVector(6, 0).isValid());
    EXPECT_FALSE(MapVector(0, 8).isValid());
    EXPECT_FALSE(MapVector(2, -1).isValid());
    EXPECT_FALSE(MapVector::error.isValid());
    EXPECT_TRUE(MapVector(0, 0).isValid());
    EXPECT_TRUE(MapVector(5, 7).isValid());
}

TEST(MapVector, BitIndexPutsRowsEightBitsApart)
{
    // Rows lie eight bits apart although the board is six cells wide, so bits 6 and 7 of each row
    // belong to no valid cell.
    EXPECT_EQ(MapVector(5, 7).GetHashCode(), 61);
    EXPECT_EQ(MapVector(0, 1).GetHashCode(), 8);
    EXPECT_EQ(MapVector(1, 0).GetHashCode(), 1);
}

TEST(MapVector, DistancesAndDirections)
{
    const MapVector a(1, 2);
    const MapVector b(4, 0);
    // The axis differences are 3 and 2: the move distance adds them to 5, the line distance takes
    // the larger one, and the direction keeps just the sign on each axis.
    EXPECT_EQ(MapVector::MoveDistance(a, b), 5);
    EXPECT_EQ(MapVector::LineDistance(a, b), 3);
    EXPECT_EQ(MapVector::LineDirection(a, b), MapVector(1, -1));
    EXPECT_EQ(MapVector::LineDirection(a, a), MapVector::zero);
    EXPECT_EQ(MapVector(-3, 2).magnitude(), 5);
}

TEST(MapVector, ArithmeticIsComponentWiseAndDivisionTruncatesTowardsZero)
{
    EXPECT_EQ(MapVector(1, 2) + MapVector(3, -5), MapVector(4, -3));
    EXPECT_EQ(MapVector(1, 2) - MapVector(3, -5), MapVector(-2, 7));
    EXPECT_EQ(-MapVector(1, -2), MapVector(-1, 2));
    EXPECT_EQ(3 * MapVector(1, -2), MapVector(3, -6));
    EXPECT_EQ(MapVector(1, -2) * 3, MapVector(3, -6));
    // -7 / 2 gives -3 and not -4, because C++ integer division drops the fraction.
    EXPECT_EQ(MapVector(-7, 7) / 2, MapVector(-3, 3));
    EXPECT_NE(MapVector(1, 2), MapVector(2, 1));
}

TEST(MapVector, VectorsRoundEachAxisHalvesToEven)
{
    // 2.5 and 3.5 both lie halfway and go to the even neighbours 2 and 4; rounding halves up would
    // give 3 and 4.
    EXPECT_EQ(MapVector::FromVector(glm::vec2(2.5f, 3.5f)), MapVector(2, 4));
    EXPECT_EQ(MapVector::FromVector(glm::vec2(-0.5f, 0.5f)), MapVector(0, 0));
    EXPECT_EQ(MapVector::FromVector(glm::vec3(1.4f, 1.6f, 9.0f)), MapVector(1, 2));
    // Equals rounds the vector by the same rule before comparing, so (2.5, 3.5) matches (2, 4) and
    // not (3, 4).
    EXPECT_TRUE(MapVector(2, 4).Equals(glm::vec2(2.5f, 3.5f)));
    EXPECT_FALSE(MapVector(3, 4).Equals(glm::vec3(2.5f, 3.5f, 0.0f)));
    EXPECT_EQ(MapVector(2, 3).ToVector3(), glm::vec3(2.0f, 3.0f, 0.0f));
}

TEST(MapVector, TextsOfCellsAndNodes)
{
    EXPECT_EQ(MapVector(2, 3).ToString(), "[2, 3]");
    MapNode node(2, 3, 4);
    EXPECT_EQ(node.ToString(), "[2, 3] = 4");
    node.isPassOnly = true;
    EXPECT_EQ(node.ToString(), "[2, 3] - 4");
}

TEST(MapNode, ComparesByDistanceOnly)
{
    // Nodes on different cells with the same distance compare as equal, which is why sorting has
    // ties to settle.
    EXPECT_EQ(MapNode(0, 0, 1).CompareTo(MapNode(5, 5, 2)), -1);
    EXPECT_EQ(MapNode(0, 0, 2).CompareTo(MapNode(5, 5, 2)), 0);
    EXPECT_EQ(MapNode(0, 0, 3).CompareTo(MapNode(5, 5, 2)), 1);
}

class FootprintDirections : public ::testing::Test, protected testing::BoardFixture {};

TEST_F(FootprintDirections, ACellWithinAFootprintsSpanGivesNoDirectionOnThatAxis)
{
    // The unit at (2, 2) with volume 2 covers 2 to 3 on both axes. Cell (4, 3) is past that span
    // on x and within it on y, which gives (1, 0).
    CharObject& big = Unit({2, 2}, 1, 2);
    struct Case {
        MapVector to;
        MapVector direction;
    };
    for (const Case& c : {Case{{1, 2}, {-1, 0}}, Case{{4, 3}, {1, 0}}, Case{{3, 3}, {0, 0}}, Case{{2, 4}, {0, 1}},
                          Case{{3, 1}, {0, -1}}, Case{{0, 5}, {-1, 1}}}) {
        EXPECT_EQ(MapVector::LineDirection(big, c.to), c.direction) << c.to.ToString();
    }
}

TEST_F(FootprintDirections, UnitsWhoseFootprintsOverlapOnAnAxisGiveNoDirectionOnIt)
{
    CharObject& big = Unit({2, 2}, 1, 2);
    struct Case {
        MapVector at;
        int volume;
        MapVector fromBig;
    };
    for (const Case& c : {Case{{4, 2}, 1, {1, 0}}, Case{{3, 2}, 1, {0, 0}}, Case{{1, 2}, 1, {-1, 0}},
                          Case{{1, 4}, 1, {-1, 1}}, Case{{0, 0}, 2, {-1, -1}}, Case{{1, 1}, 2, {0, 0}}}) {
        // Volume 2 at (1, 1) covers 1 to 2 and meets the big unit's 2 to 3 on both axes, so the
        // direction is zero. At (0, 0) it covers 0 to 1, and both axes give -1.
        CharObject& other = Unit(c.at, 2, c.volume);
        EXPECT_EQ(MapVector::LineDirection(big, other), c.fromBig) << c.at.ToString() << " volume " << c.volume;
    }
}

} // namespace
} // namespace game
