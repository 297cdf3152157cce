/*
 * Pins down how Map orders nodes, converts between cells and world points and packs cells into
 * bits. The sort tests give nodes letters and compare strings; where a shuffle takes part, a twin
 * generator with the same seed repeats the expected draws, so both the result and the number of
 * draws are checked. The world point tests use worked values for both settings of the flag, which
 * mirrors the two board axes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardPrinters.h"
#include "FakeBattleScene.h"
#include "rules/board/Map.h"
#include "core/Random.h"

namespace game {
namespace {

std::vector<MapNode> Nodes(const std::vector<int>& distances)
{
    std::vector<MapNode> nodes;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        // The column names the node: A is 0, B is 1, ...
        nodes.emplace_back(static_cast<int>(i), 0, distances[i]);
    }
    return nodes;
}

std::string Names(const std::vector<MapNode>& nodes)
{
    std::string names;
    for (const MapNode& node : nodes) {
        names += static_cast<char>('A' + node.position.x);
    }
    return names;
}

TEST(MapSort, QuicksortLeavesEqualDistancesInItsOwnOrder)
{
    // The sort isn't stable: B and C tie at distance 1 but come out as C, B. The shuffle starts
    // from this order, so another sorting algorithm would change the results of seeded battles.
    auto four = Nodes({2, 1, 1, 0});
    Map::Sort(four, false);
    EXPECT_EQ(Names(four), "DCBA");

    auto five = Nodes({3, 1, 2, 1, 1});
    Map::Sort(five, false);
    EXPECT_EQ(Names(five), "DBECA");

    auto equal = Nodes({4, 4, 4});
    Map::Sort(equal, false);
    EXPECT_EQ(Names(equal), "CBA");
}

TEST(MapSort, ShuffleDrawsOncePerExtraNodeOfARunInListOrder)
{
    QxRandom::Random random(77);
    QxRandom::Random twin(77);
    auto nodes = Nodes({2, 1, 1, 0});
    Map::Sort(nodes, &random);

    // A draw of 0 leaves C in front of B, a draw of 1 swaps them. A and D have distances of their
    // own and take no draw.
    const int draw = twin.Next(2);
    EXPECT_EQ(random.State(), twin.State()) << "exactly one Next(2) for the run C, B";
    EXPECT_EQ(Names(nodes), draw == 0 ? "DCBA" : "DBCA");
}

TEST(MapSort, ShuffleOfARunOfThreeSwapsWithTheDrawnIndex)
{
    QxRandom::Random random(5);
    QxRandom::Random twin(5);
    auto nodes = Nodes({1, 1, 1});
    Map::Sort(nodes, &random);

    std::vector<MapNode> expected = Nodes({1, 1, 1});
    Map::Sort(expected, nullptr); // C, B, A
    // This repeats the expected shuffle: the first place draws from three nodes, the second from
    // two, and each swaps with the node r places further on. Draws of 2 and 1 turn C, B, A into A,
    // B, C and then into A, C, B.
    for (int k = 3, i = 0; k >= 2; --k, ++i) {
        const int r = twin.Next(k);
        if (r != 0) {
            std::swap(expected[static_cast<std::size_t>(i + r)], expected[static_cast<std::size_t>(i)]);
        }
    }
    EXPECT_EQ(Names(nodes), Names(expected));
    EXPECT_EQ(random.State(), twin.State());
}

TEST(MapSort, OneNodeTakesNoDraw)
{
    testing::FakeBattleScene scene(9);
    const auto before = scene.random.State();
    auto nodes = Nodes({3});
    Map::Sort(nodes, true);
    EXPECT_EQ(Names(nodes), "A");
    EXPECT_EQ(scene.random.State(), before);

    auto distinct = Nodes({3, 2, 1});
    Map::Sort(distinct, true);
    EXPECT_EQ(Names(distinct), "CBA");
    EXPECT_EQ(scene.random.State(), before) << "runs of one node take no draw";
}

TEST(MapWorldPoints, FootprintsStandOnTheirLargestWorldCell)
{
    EXPECT_EQ(Map::MapToWorldPoint({0, 0}, 1, false), glm::vec3(-5, 1, -7));
    EXPECT_EQ(Map::MapToWorldPoint({0, 0}, 1, true), glm::vec3(0, 1, 0));
    EXPECT_EQ(Map::MapToWorldPoint({5, 7}, 1, false), glm::vec3(0, 1, 0));
    EXPECT_EQ(Map::MapToWorldPoint({5, 7}, 1, true), glm::vec3(-5, 1, -7));
    // With volume 2 the footprint also covers (1, 1), whose unmirrored point (-4, 1, -6) is the
    // larger one. Mirrored, (0, 0) itself has the largest point.
    EXPECT_EQ(Map::MapToWorldPoint({0, 0}, 2, false), glm::vec3(-4, 1, -6));
    EXPECT_EQ(Map::MapToWorldPoint({0, 0}, 2, true), glm::vec3(0, 1, 0));
}

TEST(MapWorldPoints, TouchesOffTheBoardYieldTheNearestEdgeCell)
{
    const glm::vec3 farLeft(-1000.0f, 0.0f, 0.0f);
    EXPECT_EQ(Map::WorldToMapPoint(farLeft, false).x, 5);
    EXPECT_EQ(Map::WorldToMapPoint(farLeft, true).x, 0);
    // 1e30 is far beyond the range of int, so the value has to be limited before it is converted.
    const glm::vec3 farUp(10.0f, 1e30f, 0.0f);
    EXPECT_EQ(Map::WorldToMapPoint(farUp, true).y, 7);
}

TEST(MapWorldPoints, TheCentreOfEachCellOnTheTouchPlaneMapsBackToIt)
{
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 8; ++y) {
            // Adding 0.5 aims at the middle of a cell, away from rounding at its edges.
            const glm::vec3 touch(10.0f + Map::LEFT_BOTTOM.x + (static_cast<float>(x) + 0.5f) * Map::UNIT.x,
                                  Map::LEFT_BOTTOM.y + (static_cast<float>(y) + 0.5f) * Map::UNIT.y, 3.0f);
            EXPECT_EQ(Map::WorldToMapPoint(touch, true), MapVector(x, y));
            EXPECT_EQ(Map::WorldToMapPoint(touch, false), MapVector(5 - x, 7 - y));
        }
    }
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(MapBits, ListedCellsSetTheirBitIndex)
{
    // The bit index is x + 8 * y, so (5, 7) gives 5 + 56 = 61.
    const ServerBitArray bits = Map::MapToBitArray({{5, 7}, {0, 1}, {1, 0}});
    EXPECT_TRUE(bits.GetBit(61));
    EXPECT_TRUE(bits.GetBit(8));
    EXPECT_TRUE(bits.GetBit(1));
    EXPECT_EQ(bits.GetBitCount(), 3);
    EXPECT_TRUE(Map::MapToBitArray({}).isEmpty());
}

} // namespace
} // namespace game
