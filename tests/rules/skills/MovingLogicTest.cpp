// The damage logics that move units, on the sample skill rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "SkillFixture.h"
#include "rules/board/BoardPrinters.h"
#include "rules/skills/DamageLogic0015.h"
#include "rules/skills/SkillAction.h"

namespace game {
namespace {

using Cells = std::vector<MapVector>;

TEST(LinePaths, FollowTheSignDirectionAndStopAtTheTargetsLineTheEdgeOrTheLength)
{
    struct Case {
        MapVector from;
        MapVector to;
        int length;
        Cells path;
    };
    // From (0, 0) to (3, 1) the signs give the direction (1, 1), and the path ends at (1, 1)
    // because it has reached the target's row. Equal cells give no direction and so no path.
    // Toward (2, 20) the path ends at the board's last row, 7, or earlier when the length runs
    // out.
    const std::vector<Case> cases{
        {{0, 0}, {3, 1}, INT_MAX, {{1, 1}}},
        {{2, 3}, {2, 3}, INT_MAX, {}},
        {{2, 3}, {2, 20}, INT_MAX, {{2, 4}, {2, 5}, {2, 6}, {2, 7}}},
        {{2, 3}, {2, 20}, 2, {{2, 4}, {2, 5}}},
        {{2, 3}, {2, 0}, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DamageLogic0015::GetLinePath(c.from, c.to, c.length), c.path)
            << c.from.ToString() << " to " << c.to.ToString();
    }
}

// Casts copies of the sample rows, which are loaded once for the whole suite, and reads the
// results from where the units end up. The caster starts on (2, 2), so the other cells in the
// tests are chosen around that one.
class MovingLogics : public ::testing::Test, protected testing::SkillFixture {
protected:
    static void SetUpTestSuite() { LoadSampleData(); }
    static void TearDownTestSuite() { UnloadSampleData(); }

    // A use of a sample row outside any slot, aimed at the cell, run to the
    // end; the row is made to affect heroes and minions.
    std::shared_ptr<SkillAction> CastToEnd(SkillGameData row, MapVector at)
    {
        row.AffectTarget = TARGET_TYPE::HERO | TARGET_TYPE::MINION;
        // SetSkillData takes a raw pointer, so the row has to outlive the action. Giving each row
        // its own unique_ptr keeps its address fixed when rows_ grows.
        rows_.push_back(std::make_unique<SkillGameData>(row));
        auto use = std::make_shared<SkillAction>(&caster);
        use->SetSkillData(rows_.back().get());
        use->SetPos(at);
        caster.AddExclusiveAction(use);
        for (int step = 0; step < 200 && !factory.processor().isIdle(); ++step) {
            Tick();
        }
        return use;
    }

    CharObject& caster = Unit({2, 2}, 1);

private:
    std::vector<std::unique_ptr<SkillGameData>> rows_;
};

TEST_F(MovingLogics, AKnockBackPassesUnitsOnTheWayAndLandsOnItsLastCell)
{
    CharObject& target = Unit({2, 3}, 2);
    CharObject& passed = Unit({2, 4}, 2);
    CastToEnd(SampleRow(2104), target.chessPosition); // knocks back two cells
    // The push runs from the caster at (2, 2) through the target, in direction (0, 1): (2, 4) is
    // only crossed and (2, 5) is the end.
    EXPECT_EQ(target.chessPosition, MapVector(2, 5));
    EXPECT_EQ(passed.chessPosition, MapVector(2, 4));
}

TEST_F(MovingLogics, AKnockBackOntoATakenCellBouncesTheUnitThereUnderTheOverlapRule)
{
    CharObject& target = Unit({2, 3}, 2);
    CharObject& standing = Unit({2, 5}, 2);
    CastToEnd(SampleRow(2104), target.chessPosition);
    EXPECT_EQ(target.chessPosition, MapVector(2, 5)) << "the arriving unit wins a tie of weight";
    EXPECT_NE(standing.chessPosition, MapVector(2, 5));
    // The exact cell is left open; the displaced unit only has to end within two moves of the
    // contested one.
    EXPECT_EQ(MapVector::MoveDistance(standing.chessPosition, {2, 5}) <= 2, true);
}

TEST_F(MovingLogics, APullMovesTheUnitAgainstThePushDirection)
{
    CharObject& target = Unit({2, 5}, 2);
    SkillGameData row = SampleRow(2403); // pulls one cell
    row.FireRange = GRID_TYPE::SINGLE;
    row.DamageDistance = 0;
    CastToEnd(row, target.chessPosition);
    // A push would lead to (2, 6); a pull of one cell ends on (2, 4), nearer the caster.
    EXPECT_EQ(target.chessPosition, MapVector(2, 4));
}

TEST_F(MovingLogics, ABounceLandsOnAFreeNeighbourDrawnFromTheBattleGenerator)
{
    CharObject& target = Unit({2, 3}, 2);
    SkillGameData row = SampleRow(3020);
    row.SkillParam1 = 3; // bounce
    // Reading the count here discards draws made during setup, so the next reading covers the cast
    // alone.
    DrawsSinceLastLook();
    CastToEnd(row, target.chessPosition);
    // Eight candidates ranked 0, 0, 1, 2, 3, 3, 3, 3: one draw for the pair,
    // three for the four diagonals.
    EXPECT_EQ(DrawsSinceLastLook(), 4);
    EXPECT_NE(target.chessPosition, MapVector(2, 3));
    EXPECT_LE(MapVector::LineDistance(target.chessPosition, {2, 3}), 1);
    EXPECT_NE(target.chessPosition, caster.chessPosition);
}

TEST_F(MovingLogics, ABounceWithNoFreeCellAroundSendsTheUnitToItsFirstCandidateKeptOnTheBoard)
{
    CharObject& target = Unit({0, 0}, 2);
    // The corner (0, 0) has only these three neighbours on the board. With all of them taken, none
    // of the eight candidates is free.
    const std::vector<CharObject*> around{&Unit({1, 0}, 2), &Unit({0, 1}, 2), &Unit({1, 1}, 2)};
    SkillGameData row = SampleRow(3020);
    row.SkillParam1 = 3; // bounce
    row.FireRange = GRID_TYPE::SINGLE;
    row.DamageDistance = 0;
    row.DamageMiniDistance = 0;
    CastToEnd(row, target.chessPosition);
    // Every candidate is off the board or taken; the first one is clamped
    // onto the board and the overlap rule moves whoever stood there.
    std::vector<MapVector> cells{target.chessPosition, caster.chessPosition};
    for (const CharObject* unit : around) {
        cells.push_back(unit->chessPosition);
    }
    for (MapVector cell : cells) {
        EXPECT_TRUE(cell.x >= 0 && cell.x < 6 && cell.y >= 0 && cell.y < 8) << ::testing::PrintToString(cell);
    }
    EXPECT_NE(target.chessPosition, MapVector(0, 0));
    // Sorting by x, then y, brings equal cells together, and adjacent_find only detects equal
    // neighbours.
    std::sort(cells.begin(), cells.end(), [](MapVector a, MapVector b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "no two units share a cell";
}

TEST_F(MovingLogics, AUnitThatCannotBeMovedStaysButTakesTheRowsBuffs)
{
    CharObject& target = Unit({2, 3}, 2);
    target.Stats().charFlag = MonsterGameData::FLAG_CANT_BE_MOVED;
    CastToEnd(SampleRow(2104), target.chessPosition);
    EXPECT_EQ(target.chessPosition, MapVector(2, 3));
    // Only the move is refused and the rest of the row still applies, unlike a blocked caster
    // dash, which drops the effects too.
    EXPECT_TRUE(target.ContainBuff(201, 1)) << "the stun of the row";
}

TEST_F(MovingLogics, ACasterDashStopsBeforeTheFirstTakenCellOrAbortsTheSkill)
{
    struct Case {
        const char* what;
        Cells others;
        MapVector target;
        MapVector casterEnd;
        bool effectsApplied;
    };
    // The dash toward (2, 5) ends on (2, 4), one short of the taken cell and within the three
    // cells allowed. With (2, 3) taken there is no first cell to enter, so the caster stays and
    // the target gets no mana.
    const std::vector<Case> cases{
        {"up to the unit it dashes at", {}, {2, 5}, {2, 4}, true},
        {"blocked at once: no move and no effects", {{2, 3}}, {2, 5}, {2, 2}, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        // The caster is shared by the cases and the first dash has moved it, so it is put back.
        caster.chessPosition = {2, 2};
        std::vector<CharObject*> placed;
        for (MapVector cell : c.others) {
            placed.push_back(&Unit(cell, 2));
        }
        CharObject& target = Unit(c.target, 2);
        SkillGameData row = SampleRow(2103); // dash up to three cells
        row.Mp = 1;
        CastToEnd(row, target.chessPosition);
        EXPECT_EQ(caster.chessPosition, c.casterEnd) << c.what;
        EXPECT_EQ(target.Mana() == 1, c.effectsApplied) << c.what;
        // Both cases place a target on (2, 5), so the old units are marked dead before the next
        // round.
        target.SetIsDead(true);
        for (CharObject* unit : placed) {
            unit->SetIsDead(true);
        }
        ++round;
    }
}

TEST_F(MovingLogics, TheMovedPositionsOfSprintPassThroughAndDash)
{
    // Sprint stops one cell short of the cell aimed at, so an adjacent target means no move.
    // Pass-through goes one cell beyond without clamping, so (2, 7) gives row 8. Dash counts from
    // the start cell along the direction: row 4 with -2 gives row 2. Jump returns the target cell
    // itself.
    EXPECT_EQ(DamageLogic0015::GetMovedPos(DamageLogic0015::SPRINT, {2, 2}, {2, 5}, 0), MapVector(2, 4));
    EXPECT_EQ(DamageLogic0015::GetMovedPos(DamageLogic0015::SPRINT, {2, 2}, {2, 3}, 0), MapVector(2, 2));
    EXPECT_EQ(DamageLogic0015::GetMovedPos(DamageLogic0015::PASS_THROUGH, {2, 2}, {2, 7}, 0), MapVector(2, 8))
        << "beyond the edge: off the board";
    EXPECT_EQ(DamageLogic0015::GetMovedPos(DamageLogic0015::DASH, {4, 4}, {4, 5}, -2), MapVector(4, 2))
        << "a negative distance dashes away from the touched cell";
    EXPECT_EQ(DamageLogic0015::GetMovedPos(DamageLogic0015::JUMP, {2, 2}, {4, 4}, 0), MapVector(4, 4));
}

} // namespace
} // namespace game
