/*
 * Checks the board geometry of a piece, its remaining life, its data id and the paths picked from
 * a search list. The pieces and most path tests need no battle scene. Only the shuffled path
 * creates one, because ties there are settled by the battle's random generator.
 */
#include <gtest/gtest.h>

#include "BoardPrinters.h"
#include "FakeBattleScene.h"
#include "rules/board/BaseObject.h"

namespace game {
namespace {

TEST(BaseObjectFootprint, CoversItsSquareFromTheCorner)
{
    BaseObject big(nullptr, 1, {2, 3});
    // The position is the lowest corner, so size 2 at (2, 3) covers x 2 to 3 and y 3 to 4.
    big.volume = 2;
    EXPECT_TRUE(big.IsOnPosition(MapVector(3, 4)));
    EXPECT_FALSE(big.IsOnPosition(MapVector(4, 4)));
    // The second argument is the size of the square asked about. From (1, 2) it reaches (2, 3) and
    // overlaps; from (0, 2) it ends at x 1 and misses.
    EXPECT_TRUE(big.IsOnPosition(MapVector(1, 2), 2));
    EXPECT_FALSE(big.IsOnPosition(MapVector(0, 2), 2));
    // Distance is counted from the nearest covered cell: from x 3 to x 5 is 2, and (0, 0) is 2 + 3
    // from the corner.
    EXPECT_EQ(big.GetFinalDistance(MapVector(5, 3)), 2);
    EXPECT_EQ(big.GetFinalDistance(MapVector(0, 0)), 5);
    // The second argument replaces the piece's own position for this question, so the piece is
    // measured as if it stood at (0, 0).
    EXPECT_EQ(big.GetFinalDistance(MapVector(0, 0), MapVector(0, 0)), 0);
    EXPECT_EQ(big.GetFinalDirection(MapVector(3, 4)), MapVector(0, 0));
    // Each axis is judged on its own: x 4 lies beyond 3 and gives 1, y 2 lies before 3 and gives
    // -1. An axis within the footprint gives 0.
    EXPECT_EQ(big.GetFinalDirection(MapVector(4, 2)), MapVector(1, -1));
    EXPECT_EQ(big.GetFinalDirection(MapVector(1, 5)), MapVector(-1, 1));
}

TEST(BaseObjectFootprint, DistancesBetweenPieces)
{
    BaseObject a(nullptr, 1, {2, 2});
    BaseObject side(nullptr, 2, {3, 2});
    BaseObject diagonal(nullptr, 3, {3, 3});
    EXPECT_EQ(a.GetFinalDistance(side), 1);
    EXPECT_EQ(a.GetSightDistance(side), 1);
    // The final distance adds both axes, so a diagonal neighbour is 2 away, while the sight
    // distance counts it as 1.
    EXPECT_EQ(a.GetFinalDistance(diagonal), 2);
    EXPECT_EQ(a.GetSightDistance(diagonal), 1);
    BaseObject wide(nullptr, 4, {0, 0});
    wide.volume = 3;
    EXPECT_TRUE(wide.IsOnPosition(a));
    EXPECT_EQ(wide.GetFinalDistance(a), 0);
    EXPECT_EQ(a.GetFinalDirection(wide), MapVector(0, 0));
    EXPECT_EQ(side.GetFinalDirection(a), MapVector(-1, 0));
}

TEST(BaseObjectLifeSpan, CountsDownAtTeamTurnEnds)
{
    BaseObject piece(nullptr, 1, {0, 0});
    int ends = 0;
    piece.onTurnEnd.Subscribe(BaseObject::VoidDelegate::Handler::Of(&ends, 0, [&] { ++ends; }));
    // The turn ends of both teams count down, so 2 lasts for one round. The event still fires at
    // the end that removes the piece.
    piece.SetRemoveTime(2);
    piece.OnTeamEndTurn(1);
    EXPECT_FALSE(piece.IsRemoved());
    piece.OnTeamEndTurn(2);
    EXPECT_TRUE(piece.IsRemoved());
    EXPECT_EQ(ends, 2);

    // A negative time is never counted down, and setting it also brings back the piece that was
    // just removed.
    piece.SetRemoveTime(-1);
    for (int i = 0; i < 100; ++i) {
        piece.OnTeamEndTurn(1);
    }
    EXPECT_FALSE(piece.IsRemoved());
    // Zero removes the piece at once, without waiting for a turn end.
    piece.SetRemoveTime(0);
    EXPECT_TRUE(piece.IsRemoved());
}

TEST(BaseObjectIdentity, ATransformedPieceIsLookedUpAsItsTransformation)
{
    BaseObject piece(nullptr, 1, {0, 0});
    piece.SetDataID(1001);
    EXPECT_EQ(piece.dataID(), 1001);
    piece.transID = 2002;
    EXPECT_EQ(piece.dataID(), 2002);
}

// A breadth-first list from (0, 0) over the 2 x 2 corner of the board:
// (0,0) 0; (0,1) 1; (1,0) 1; (1,1) 2.
std::vector<MapNode> SquareSearch()
{
    return {MapNode(0, 0, 0), MapNode(0, 1, 1), MapNode(1, 0, 1), MapNode(1, 1, 2)};
}

TEST(BaseObjectPaths, WithoutShuffleTheCandidateLatestInTheListWins)
{
    // The second argument is the goal's index in the list, here (1, 1). Both (0, 1) and (1, 0)
    // lead to it, and (1, 0) comes later in the list. The path runs from start to goal and
    // includes both.
    const auto path = BaseObject::GetFinalPath(SquareSearch(), 3, false);
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(path->size(), 3u);
    EXPECT_EQ((*path)[0].position, MapVector(0, 0));
    EXPECT_EQ((*path)[1].position, MapVector(1, 0));
    EXPECT_EQ((*path)[2].position, MapVector(1, 1));

    const auto start = BaseObject::GetFinalPath(SquareSearch(), 0, false);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->size(), 1u);
}

TEST(BaseObjectPaths, ShuffledTiesTakeOneDrawOfTheBattleGenerator)
{
    testing::FakeBattleScene scene(31);
    // A second generator with the same seed predicts the draw. Equal states at the end show that
    // the path used up exactly one.
    QxRandom::Random twin(31);
    const auto path = BaseObject::GetFinalPath(SquareSearch(), 3, true);
    const int r = twin.Next(2);
    ASSERT_TRUE(path.has_value());
    // Candidates are numbered from the end of the list, so a draw of 0 gives the same cell as no
    // shuffle.
    EXPECT_EQ((*path)[1].position, r == 0 ? MapVector(1, 0) : MapVector(0, 1));
    EXPECT_EQ(scene.random.State(), twin.State());
}

TEST(BaseObjectPaths, ABrokenListGivesNoPath)
{
    // (3, 3) claims to be one step from the start but does not touch it, so the way back breaks
    // off. Index 5 lies outside the list and gives no path either.
    const std::vector<MapNode> broken{MapNode(0, 0, 0), MapNode(3, 3, 1)};
    EXPECT_FALSE(BaseObject::GetFinalPath(broken, 1, false).has_value());
    EXPECT_FALSE(BaseObject::GetFinalScorePath(broken, 1, false).has_value());
    EXPECT_FALSE(BaseObject::GetFinalPath(broken, 5, false).has_value());
}

TEST(BaseObjectPaths, ScorePathPrefersTheLowestDirectionAtEqualScores)
{
    const auto path = BaseObject::GetFinalScorePath(SquareSearch(), 3, false);
    ASSERT_TRUE(path.has_value());
    // From (0, 0) both up and right lead on; up is the lowest bit.
    EXPECT_EQ(*path, (std::vector<MapVector>{{0, 0}, {0, 1}, {1, 1}}));
}

TEST(BaseObjectPaths, ScorePathWalksThroughTheHighestScores)
{
    auto nodes = SquareSearch();
    // At equal scores the path would go through (0, 1); the higher score outweighs that
    // preference.
    nodes[2].Attackvalue = 5; // (1, 0)
    const auto path = BaseObject::GetFinalScorePath(nodes, 3, false);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (std::vector<MapVector>{{0, 0}, {1, 0}, {1, 1}}));
}

} // namespace
} // namespace game
