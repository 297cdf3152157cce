/*
 * Checks the two searches the factory runs over the board. The move search spreads out from a unit
 * step by step and returns nodes with a distance and flags telling whether the unit may stop there
 * or only pass. The bounce search picks one landing cell for a pushed unit and may draw from the
 * scene's random generator. Tests place units, run a search and look up single cells in its
 * result, where a null node means the cell was not reached.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "BoardPrinters.h"

namespace game {
namespace {

// Reduces a node to what the list tests compare, so that a whole result can be checked at once,
// its order included.
struct Reached {
    MapVector cell;
    int distance;
};

std::vector<Reached> Cells(const std::vector<MapNode>& nodes)
{
    std::vector<Reached> cells;
    for (const MapNode& node : nodes) {
        cells.push_back({node.position, node.distance});
    }
    return cells;
}

bool operator==(const Reached& a, const Reached& b)
{
    return a.cell == b.cell && a.distance == b.distance;
}

// GoogleTest finds this through the type's namespace and uses it to print readable cells when a
// comparison fails.
void PrintTo(const Reached& r, std::ostream* os)
{
    *os << r.cell.ToString() << "@" << r.distance;
}

class MoveSearch : public ::testing::Test, protected testing::BoardFixture {};

// Breadth-first order: 1 cell at distance 0, 4 at distance 1 and 8 at distance 2. Neighbours are
// tried up, right, down, left, and a cell is listed only when first reached, so (3, 4) comes from
// (2, 4) and not again from (3, 3).
TEST_F(MoveSearch, SpeedTwoFromTheMiddleListsThirteenCellsInSearchOrder)
{
    CharObject& unit = Unit({2, 3});
    const std::vector<Reached> expected{{{2, 3}, 0}, {{2, 4}, 1}, {{3, 3}, 1}, {{2, 2}, 1}, {{1, 3}, 1},
                                        {{2, 5}, 2}, {{3, 4}, 2}, {{1, 4}, 2}, {{4, 3}, 2}, {{3, 2}, 2},
                                        {{2, 1}, 2}, {{1, 2}, 2}, {{0, 3}, 2}};
    EXPECT_EQ(Cells(factory.FindMovePosition(unit, 2)), expected);
}

TEST_F(MoveSearch, CornerAndStandStill)
{
    CharObject& unit = Unit({0, 0});
    EXPECT_EQ(Cells(factory.FindMovePosition(unit, 1)),
              (std::vector<Reached>{{{0, 0}, 0}, {{0, 1}, 1}, {{1, 0}, 1}}));
    EXPECT_EQ(Cells(factory.FindMovePosition(unit, 0)), (std::vector<Reached>{{{0, 0}, 0}}));
}

// A node is the lowest corner of the 2 x 2 footprint. On 6 columns and 8 rows that corner can be
// at most (4, 6). Speed 10 covers the farthest corner, (0, 0), which is 8 steps away, so only the
// board's edge limits the result.
TEST_F(MoveSearch, AWideUnitOnlyStopsWhereItsWholeFootprintFits)
{
    CharObject& big = Unit({3, 5}, 1, 2);
    const auto nodes = factory.FindMovePosition(big, 10);
    EXPECT_FALSE(nodes.empty());
    for (const MapNode& node : nodes) {
        EXPECT_LT(node.position.x, 5) << node.ToString();
        EXPECT_LT(node.position.y, 7) << node.ToString();
    }
    EXPECT_EQ(nodes.size(), 5u * 7u) << "every corner of columns 0-4 and rows 0-6";
}

TEST_F(MoveSearch, AlliesArePassedUnlessTheUnitMayNotPassFriends)
{
    CharObject& unit = Unit({2, 2});
    Unit({2, 3}); // an ally above
    // Speed 2 reaches (2, 4) only straight through the ally; the way around it takes 4 steps.
    auto nodes = factory.FindMovePosition(unit, 2);
    const MapNode* ally = ChessFactory::FindPosNode(nodes, {2, 3});
    ASSERT_NE(ally, nullptr);
    EXPECT_TRUE(ally->isPassOnly);
    EXPECT_NE(ChessFactory::FindPosNode(nodes, {2, 4}), nullptr) << "expanded through the ally";

    unit.Stats().magicStates = BuffGameData::FLAG_CANT_PASS_FRIEND;
    nodes = factory.FindMovePosition(unit, 2);
    EXPECT_EQ(ChessFactory::FindPosNode(nodes, {2, 3}), nullptr);
}

TEST_F(MoveSearch, EnemiesBlockUnlessPassingEnemiesIsAllowed)
{
    CharObject& unit = Unit({0, 0});
    Unit({0, 1}, 2);
    // The pointer is compared before the temporary result is destroyed at the end of the
    // statement.
    EXPECT_EQ(ChessFactory::FindPosNode(factory.FindMovePosition(unit, 1), {0, 1}), nullptr);

    // The longer call lists the enemy's cell, but only for passing; the unit's own state flag
    // below opens the cell in the ordinary call.
    const auto forced = factory.FindMovePosition(unit, unit.chessPosition, 1, true, false);
    const MapNode* enemy = ChessFactory::FindPosNode(forced, {0, 1});
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->isPassOnly);

    unit.Stats().magicStates = BuffGameData::FLAG_CAN_PASS_ENEMY;
    EXPECT_NE(ChessFactory::FindPosNode(factory.FindMovePosition(unit, 1), {0, 1}), nullptr);
}

TEST_F(MoveSearch, AnInvisibleEnemyNeitherBlocksNorIsSeen)
{
    CharObject& unit = Unit({0, 0});
    CharObject& hidden = Unit({0, 1}, 2);
    hidden.Stats().charFlag = MonsterGameData::FLAG_INVISIBLE;
    // The search result must outlive the node pointer taken from it.
    const auto reachable = factory.FindMovePosition(unit, 1);
    const MapNode* node = ChessFactory::FindPosNode(reachable, {0, 1});
    ASSERT_NE(node, nullptr);
    // A pass-only mark would give the hidden unit away, so its cell must look like an empty one.
    EXPECT_FALSE(node->isPassOnly);
}

// Weight 5 may stop on weight 1 but not on another 5: the other unit has to be strictly lighter.
TEST_F(MoveSearch, AHeavyUnitMayStopOnALighterOne)
{
    CharObject& heavy = Unit({0, 0});
    heavy.weight = 5;
    heavy.Stats().charFlag = MonsterGameData::FLAG_MOVE_LOOK_WEIGHT;
    CharObject& light = Unit({0, 1}, 2);
    light.weight = 1;
    CharObject& equal = Unit({1, 0}, 2);
    equal.weight = 5;
    const auto nodes = factory.FindMovePosition(heavy, 1);
    const MapNode* onLight = ChessFactory::FindPosNode(nodes, {0, 1});
    ASSERT_NE(onLight, nullptr);
    EXPECT_FALSE(onLight->isPassOnly);
    EXPECT_FALSE(onLight->isBlock);
    EXPECT_EQ(ChessFactory::FindPosNode(nodes, {1, 0}), nullptr);
}

// The flag against passing wins even in the call that lets enemies be passed, while a unit without
// collider leaves its cell open for stopping.
TEST_F(MoveSearch, CellsThatNobodyMayPassAreBlockedForEveryone)
{
    CharObject& unit = Unit({0, 0});
    CharObject& wall = Unit({0, 1}, 1);
    wall.Stats().charFlag = MonsterGameData::FLAG_CANT_PASS;
    Unit({1, 0}, 1).Stats().charFlag = MonsterGameData::FLAG_NO_COLLIDER;
    const auto nodes = factory.FindMovePosition(unit, unit.chessPosition, 1, true, false);
    EXPECT_EQ(ChessFactory::FindPosNode(nodes, {0, 1}), nullptr);
    const MapNode* ghost = ChessFactory::FindPosNode(nodes, {1, 0});
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->isPassOnly);
}

class BounceSearch : public ::testing::Test, protected testing::BoardFixture {};

TEST_F(BounceSearch, FreeSidesArePreferredToTheCellBehindAndOneDrawDecides)
{
    CharObject& pushed = Unit({2, 3});
    // The copy must be made before the search. It then predicts the draw, and equal states
    // afterwards prove that exactly one number was taken.
    QxRandom::Random twin(scene.random.State());
    // Pushed up (0, 1): the cell behind the push is (2, 2).
    const MapVector landing = factory.FindBouncePosition(pushed, MapVector::up);
    // Examined from last to first, the free sides stay in order (2,4), (3,3), (1,3).
    const std::vector<MapVector> sides{{2, 4}, {3, 3}, {1, 3}};
    EXPECT_EQ(landing, sides[static_cast<std::size_t>(twin.Next(3))]);
    EXPECT_EQ(scene.random.State(), twin.State());
}

TEST_F(BounceSearch, OnlyTheCellBehindFreeIsTakenWithoutADraw)
{
    CharObject& pushed = Unit({2, 3});
    Unit({2, 4}, 2);
    Unit({3, 3}, 2);
    Unit({1, 3}, 2);
    // With a single candidate the generator must stay untouched, since an extra draw would shift
    // the random results that follow.
    const auto before = scene.random.State();
    EXPECT_EQ(factory.FindBouncePosition(pushed, MapVector::up), MapVector(2, 2));
    EXPECT_EQ(scene.random.State(), before);
}

// The unit's own cell is the answer for "no room", so a caller has to compare it with the current
// position before starting a move.
TEST_F(BounceSearch, ABoardWithoutRoomLeavesTheUnitWhereItIs)
{
    CharObject& pushed = Unit({0, 0});
    Unit({0, 0}, 2, 8); // covers the whole board
    EXPECT_EQ(factory.FindBouncePosition(pushed, MapVector::up), MapVector(0, 0));
}

} // namespace
} // namespace game
