/*
 * Puts units on a small board and checks what a computer player decides when Think is asked. A
 * test places units with Fighter, builds the player on one of them, calls Reset where that player
 * has a start cooldown, and then reads the answer. The two kinds of decision show in different
 * places: a walk is recorded in requests.calls as soon as Think returns, while an attack is queued
 * on the processor and shows in the target's mana only after ticks have run. Tests that loop over
 * cases build their own AIFixture in each pass, so no unit, request or cooldown carries over.
 */
#include <gtest/gtest.h>

#include "AIFixture.h"
#include "rules/ai/ComAI_0004.h"
#include "rules/ai/ComAI_0005.h"
#include "rules/ai/ComAI_0006.h"
#include "rules/ai/ComAI_0007.h"
#include "rules/ai/ComAI_0099.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using testing::AIFixture;

class ScriptedAITest : public ::testing::Test, protected AIFixture {
protected:
    // Runs the board's actions to their end.
    void RunToIdle()
    {
        // The cap of 400 ticks ends the loop even if an action never finishes, so such a test goes
        // on to its checks instead of hanging.
        for (int steps = 0; steps < 400 && !factory.processor().isIdle(); ++steps) Tick();
    }
    // The unit that the queued attack struck: its mana rose by the skill's gift.
    const CharObject* Struck(std::initializer_list<const CharObject*> units)
    {
        // Mana has to be read before any tick, so call this after Think and before the board runs.
        // The values are kept in the order of the list, and the second loop walks the same order.
        // The first unit whose mana differs is returned, or null if none changed.
        std::vector<int> before;
        for (const CharObject* unit : units) before.push_back(unit->Mana());
        RunToIdle();
        std::size_t i = 0;
        for (const CharObject* unit : units) {
            if (unit->Mana() != before[i++]) return unit;
        }
        return nullptr;
    }
};

TEST_F(ScriptedAITest, AUnitWithoutStartCooldownStrikesWhatIsInRangeAndThenRests)
{
    CharObject& minion = Fighter({2, 2}, 1);
    CharObject& enemy = Fighter({2, 3}, 2);
    ComAI_0007 ai(&minion, -1);
    // No Reset is needed first: this player may strike on its very first question.
    EXPECT_TRUE(ai.Think());
    EXPECT_TRUE(ai.AttackUsed());
    EXPECT_EQ(Struck({&enemy}), &enemy);
    EXPECT_FALSE(ai.Think()) << "an attack forbids a move in the same turn";
    // Neither call to Think asked for a walk; the second was turned down because of the attack,
    // not because a request failed.
    EXPECT_TRUE(requests.calls.empty());
}

TEST_F(ScriptedAITest, AStartCooldownOfTwoWaitsForTheSecondTurnStart)
{
    CharObject& minion = Fighter({2, 2}, 1);
    Fighter({2, 3}, 2);
    ComAI_0004 ai(&minion, -1);
    EXPECT_EQ(ai.Title(), minion.name);
    // The enemy stands one cell away the whole time, so only the cooldown can hold the strike
    // back. It takes two resets: the answer is still no after the first and yes after the second.
    EXPECT_FALSE(ai.Think());
    ai.Reset();
    EXPECT_FALSE(ai.Think());
    ai.Reset();
    EXPECT_TRUE(ai.Think());
}

TEST(ScriptedAIOrder, ATowerStrikesHeroesFirstAndAMinionStrikesMinionsFirst)
{
    struct Case {
        const char* what;
        std::uint32_t deciderType;
        bool heroStruck;
    };
    // Both enemies stand one step from the decider at (2, 3), the hero at (2, 4) and the minion at
    // (2, 2). Distance therefore cannot settle the choice, and only the decider's own type changes
    // between the cases.
    for (const Case& c : {Case{"tower", TARGET_TYPE::TOWER, true}, Case{"minion", TARGET_TYPE::MINION, false}}) {
        AIFixture board;
        CharObject& decider = board.Fighter({2, 3}, 1, 0, c.deciderType);
        CharObject& hero = board.Fighter({2, 4}, 2, 0, TARGET_TYPE::HERO);
        CharObject& minion = board.Fighter({2, 2}, 2);
        ComAI_0004 ai(&decider, -1);
        ai.Reset();
        ai.Reset();
        // Without a decision no attack is queued and the mana checks below would mean nothing, so
        // the test stops here.
        ASSERT_TRUE(ai.Think()) << c.what;
        for (int steps = 0; steps < 400 && !board.factory.processor().isIdle(); ++steps) board.Tick();
        EXPECT_EQ(hero.Mana() > 0, c.heroStruck) << c.what;
        EXPECT_EQ(minion.Mana() > 0, !c.heroStruck) << c.what;
        // Only the tower's attack is announced through the requests; the minion's leaves the list
        // empty.
        EXPECT_EQ(board.requests.shownTowerAttacks.size(), c.heroStruck ? 1u : 0u) << c.what;
    }
}

TEST_F(ScriptedAITest, ALaneUnitWalksStraightAheadTowardTheEnemyTowerAndStopsWhereItCanStrike)
{
    CharObject& minion = Fighter({2, 1}, 1);
    Fighter({4, 6}, 2, 0, TARGET_TYPE::TOWER);
    ComAI_0007 ai(&minion, -1);
    DrawsSinceLastLook();
    EXPECT_TRUE(ai.Think());
    // The recorded walk begins with the cell the unit stands on, so three cells are two steps. It
    // stays in column 2 although the tower is in column 4.
    EXPECT_EQ(requests.calls, std::vector<std::string>{"move 1 2,1 2,2 2,3"});
    EXPECT_EQ(ai.MoveCooldown(), 1);
    EXPECT_FALSE(ai.Think()) << "one move per turn";
}

TEST_F(ScriptedAITest, AWalkIsCutWhereTheAttackFirstReachesATarget)
{
    CharObject& minion = Fighter({2, 1}, 1);
    // Three steps would carry the unit from (2, 1) to (2, 4). The enemy at (3, 2) is two steps
    // from the start but only one from (2, 2), so the walk ends there after a single step.
    minion.Stats().remainMoveSpeed = 3;
    Fighter({2, 6}, 2, 0, TARGET_TYPE::HERO);
    // Diagonal to the walker's cell, beside the first cell of its walk.
    Fighter({3, 2}, 2);
    ComAI_0005 ai(&minion, -1);
    ai.Reset();
    ai.Reset();
    EXPECT_TRUE(ai.Think());
    ASSERT_EQ(requests.calls.size(), 1u);
    EXPECT_EQ(requests.calls.front(), "move 1 2,1 2,2");
}

TEST_F(ScriptedAITest, AMarchingUnitHeadsForTheMostAdvancedRowItCanReach)
{
    CharObject& minion = Fighter({1, 1}, 1);
    ComAI_0099 ai(&minion, -1);
    ai.Reset();
    ai.Reset();
    EXPECT_TRUE(ai.Think());
    // There is no enemy on this board, so the row alone draws the unit: two steps take it from row
    // 1 to row 3.
    EXPECT_EQ(requests.calls, std::vector<std::string>{"move 1 1,1 1,2 1,3"});
}

TEST_F(ScriptedAITest, AWalkerStrikesATowerInRangeAtOnceWithoutMoving)
{
    CharObject& minion = Fighter({2, 2}, 1);
    CharObject& tower = Fighter({2, 3}, 2, 0, TARGET_TYPE::TOWER);
    // The hero is as near as the tower, one step from (2, 2), so the tower is chosen for its type
    // and not for its distance.
    CharObject& hero = Fighter({1, 2}, 2, 0, TARGET_TYPE::HERO);
    ComAI_0006 ai(&minion, -1);
    ai.Reset();
    ai.Reset();
    EXPECT_TRUE(ai.Think());
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_EQ(Struck({&tower, &hero}), &tower);
}

TEST_F(ScriptedAITest, EquallyNearCellsAreDrawnWithOneDrawEvenWhenOnlyOneIsFound)
{
    CharObject& minion = Fighter({0, 0}, 1);
    // With one step the unit can reach (0, 1) or (1, 0). The hero at (0, 7) is 6 steps from the
    // first and 8 from the second, so just one cell is nearest.
    minion.Stats().remainMoveSpeed = 1;
    Fighter({0, 7}, 2, 0, TARGET_TYPE::HERO);
    ComAI_0005 ai(&minion, -1);
    ai.Reset();
    ai.Reset();
    // Discards the draws counted during the setup, so that the reading after Think covers that
    // call alone.
    DrawsSinceLastLook();
    EXPECT_TRUE(ai.Think());
    EXPECT_EQ(requests.calls, std::vector<std::string>{"move 1 0,0 0,1"});
    EXPECT_EQ(DrawsSinceLastLook(), 1) << "Next(1) still draws; a walk of one step has no ties";
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(ScriptedAIRefusals, ARefusedWalkIsNoDecisionAndIsNotAskedForAgainThisTurn)
{
    AIFixture board;
    CharObject& minion = board.Fighter({2, 1}, 1);
    board.Fighter({4, 6}, 2, 0, TARGET_TYPE::TOWER);
    // A refused request is still recorded in calls, which lets the test count how often the walk
    // was asked for. The flag must be set before Think.
    board.requests.accept = false;
    ComAI_0007 ai(&minion, -1);
    EXPECT_FALSE(ai.Think()) << "the battle moves on to the next unit";
    EXPECT_FALSE(ai.Think());
    EXPECT_EQ(board.requests.calls.size(), 1u) << "one walk asked for, once";
}

} // namespace
} // namespace game

namespace game {
namespace {

// Drawing the own cell as the destination is a stay: the battle is asked for
// no move (it would refuse one to the unit's own cell), the stay counts as
// the turn's move, and the next question passes on to the next unit.
TEST(ScriptedAIStays, AStayOnTheOwnCellAsksForNoMoveAndCountsAsTheTurnsMove)
{
    struct Case {
        const char* what;
        int aimode;
    };
    for (const Case& c : {Case{"a lane unit beside the tower it cannot strike", 4},
                          Case{"a marching unit already on its most advanced row", 99}}) {
        AIFixture board;
        testing_support::LogCapture log;
        // Held as the base class so that both cases share the checks below. It is declared after
        // the board and so destroyed before it, while the unit it points to still exists.
        std::unique_ptr<BaseAI> ai;
        if (c.aimode == 4) {
            CharObject& slinger = board.Fighter({2, 2}, 1);
            slinger.Stats().remainMoveSpeed = 1;
            // With no attack left the tower next to it cannot be struck, so the unit has to
            // consider a move.
            slinger.Stats().remainAttackTime = 0;
            board.Fighter({2, 3}, 2, 0, TARGET_TYPE::TOWER);
            ai = std::make_unique<ComAI_0004>(&slinger, -1);
        } else {
            // The ally beside it may only be passed; the row ahead is the last.
            CharObject& charger = board.Fighter({0, 7}, 1);
            charger.Stats().remainMoveSpeed = 1;
            board.Fighter({1, 7}, 1);
            ai = std::make_unique<ComAI_0099>(&charger, -1);
        }
        ai->Reset();
        ai->Reset();
        // A stay is answered with true like a real move, although nothing is requested.
        EXPECT_TRUE(ai->Think()) << c.what;
        EXPECT_TRUE(board.requests.calls.empty()) << c.what << ": " << ::testing::PrintToString(board.requests.calls);
        EXPECT_TRUE(log.Lines(engine::LogType::Warning).empty()) << c.what;
        EXPECT_FALSE(ai->Think()) << c.what << ": the stay was the turn's move";
        EXPECT_TRUE(board.requests.calls.empty()) << c.what;
    }
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST(ScriptedAILanes, ALaneUnitKeepsToItsColumnUntilTheMiddleOnEitherSide)
{
    struct Case {
        const char* what;
        int team;
        MapVector from;
        MapVector tower;
        std::string walk;
    };
    const std::vector<Case> cases{
        {"team 1 in row 1 walks its column, though the tower is off to the side", 1, {1, 1}, {5, 7},
         "move 1 1,1 1,2 1,3"},
        {"team 2 in row 6 walks its column down", 2, {4, 6}, {0, 0}, "move 1 4,6 4,5 4,4"},
        {"team 1 past the middle may leave its column", 1, {1, 5}, {5, 7}, "move 1 1,5 2,5 3,5"},
    };
    for (const Case& c : cases) {
        AIFixture board;
        CharObject& minion = board.Fighter(c.from, c.team);
        // Gives the tower to the other side: 3 - 1 is 2 and 3 - 2 is 1.
        board.Fighter(c.tower, 3 - c.team, 0, TARGET_TYPE::TOWER);
        ComAI_0007 ai(&minion, -1);
        EXPECT_TRUE(ai.Think()) << c.what;
        // Stops here when no walk was asked for, since front() needs an element.
        ASSERT_EQ(board.requests.calls.size(), 1u) << c.what;
        // The drawn walk may differ in its middle; its end is the point.
        EXPECT_EQ(board.requests.calls.front().substr(board.requests.calls.front().rfind(' ')),
                  c.walk.substr(c.walk.rfind(' ')))
            << c.what << ": " << board.requests.calls.front();
    }
}

} // namespace
} // namespace game
