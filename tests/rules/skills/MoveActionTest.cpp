/*
 * Runs move actions through the battle processor step by step and checks in which step a unit's
 * cell changes, where it ends and what becomes of the action. A test places units, queues a move
 * through Walk or by hand, then advances with Tick or StepsOfCellChanges. Path, target, direction
 * and flags are set before the first Tick that could use them. Board and processor are shared
 * within a test, so looped cases use separate columns or mark the finished unit dead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SkillFixture.h"
#include "rules/board/BoardPrinters.h"
#include "rules/board/LogCapture.h"
#include "rules/board/WaitAction.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/MoveActionChange.h"
#include "rules/skills/MoveActionDash.h"
#include "rules/skills/MoveCastSkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "design/MonsterDataPacket.h"

namespace game {
namespace {

using Cells = std::vector<MapVector>;
using Steps = std::vector<int>;

class Moves : public ::testing::Test, protected testing::SkillFixture {
protected:
    // Runs the unit's queued work to the end; the processor step (from 1) in
    // which its cell changed, each time it did.
    Steps StepsOfCellChanges(const CharObject& unit)
    {
        Steps steps;
        MapVector cell = unit.chessPosition;
        // Steps are counted from this call, not from the start of the test. The cap of 200 ends
        // the loop where a queue that never goes idle would hang the test.
        for (int step = 1; step <= 200 && !factory.processor().isIdle(); ++step) {
            Tick();
            if (unit.chessPosition != cell) {
                steps.push_back(step);
                cell = unit.chessPosition;
            }
        }
        return steps;
    }

    // Creating the action already makes it the unit's curMoveAction; queueing it is what lets the
    // processor run it. The path lists the cells to enter, without the unit's current one.
    std::shared_ptr<MoveAction> Walk(CharObject& unit, Cells path, MoveType type = MoveType::Normal)
    {
        auto move = MoveAction::GetMoveAction(type, &unit);
        move->SetPath(std::move(path));
        move->SetAnimType(MoveAction::WalkAnim);
        unit.AddExclusiveAction(move);
        return move;
    }

    int StepsRecorded(const CharObject& unit) const { return unit.Record.GetRecordData(RecordType::TotalMove); }
};

TEST_F(Moves, AWalkChangesCellEveryQuarterSecondAndAComputerMinionWalksTwiceAsFast)
{
    // The first step's wait starts in step 1, so a wait of N frames ends in
    // step 1 + N; every later step starts where the one before ended.
    struct Case {
        const char* who;
        std::uint32_t type;
        bool computer;
        Steps changes;
        float animSpeed;
    };
    // The last two rows differ only in type, so computer control alone does not double the speed.
    // A normal step of 0.25 s is 4 frames, giving 1 + 4 = 5, then 9 and 13; the minion's 2 frames
    // give 3, 5 and 7.
    const std::vector<Case> cases{
        {"a player's hero", TARGET_TYPE::HERO, false, {5, 9, 13}, 1.0f},
        {"a computer minion", TARGET_TYPE::MINION, true, {3, 5, 7}, 2.0f},
        {"a computer hero is no minion", TARGET_TYPE::HERO, true, {5, 9, 13}, 1.0f},
    };
    int x = 0;
    for (const Case& c : cases) {
        CharObject& unit = Unit({x, 0}, 1);
        unit.SetCharType(c.type);
        unit.isAIControl = c.computer;
        const auto move = Walk(unit, {{x, 1}, {x, 2}, {x, 3}});
        EXPECT_EQ(StepsOfCellChanges(unit), c.changes) << c.who;
        EXPECT_EQ(move->AnimSpeed(), c.animSpeed) << c.who;
        EXPECT_EQ(unit.chessPosition, MapVector(x, 3)) << c.who;
        EXPECT_EQ(StepsRecorded(unit), 3) << c.who;
        EXPECT_EQ(unit.curMoveAction, nullptr) << c.who;
        x += 2;
    }
}

TEST_F(Moves, AWalkStoppedByANoMoveStateKeepsTheCellReachedAndAbortsWhatWasChainedBehind)
{
    CharObject& unit = Unit({0, 0}, 1);
    const auto move = Walk(unit, {{0, 1}, {0, 2}, {0, 3}});
    auto behind = std::make_shared<WaitAction>(&unit, 0.0f);
    unit.AddChainAction(move->executor, behind);
    // Five steps are one for the start and four of waiting, so the state below is set right after
    // the first cell is reached, with two cells still to go.
    for (int step = 1; step <= 5; ++step) {
        Tick();
    }
    ASSERT_EQ(unit.chessPosition, MapVector(0, 1));
    unit.Stats().magicStates = BuffGameData::FLAG_NO_MOVE;
    for (int step = 0; step < 10; ++step) {
        Tick();
    }
    EXPECT_EQ(unit.chessPosition, MapVector(0, 1));
    EXPECT_EQ(StepsRecorded(unit), 1);
    EXPECT_TRUE(move->executor.isBroken());
    EXPECT_TRUE(behind->executor.isBroken()) << "the action chained behind the walk never runs";
    EXPECT_TRUE(unit.IsActionDone());
}

TEST_F(Moves, WhoMayBeMovedDependsOnWhetherTheUnitMovesItselfOrIsMoved)
{
    struct Case {
        const char* what;
        bool byOther;
        bool forced;
        std::int32_t magic;
        std::int32_t flag;
        bool moves;
    };
    // FLAG_CANT_BE_MOVED can sit in the unit's charFlag or in its magicStates, and either holds it
    // against a move by another. Forcing overrides the charFlag one. The no-move state stops the
    // unit's own walk but not a knock-back.
    const std::vector<Case> cases{
        {"a knock-back ignores the no-move state", true, false, BuffGameData::FLAG_NO_MOVE, 0, true},
        {"a unit that cannot be moved is not knocked back", true, false, 0, MonsterGameData::FLAG_CANT_BE_MOVED,
         false},
        {"nor under a buff that holds it", true, false, BuffGameData::FLAG_CANT_BE_MOVED, 0, false},
        {"a forced bounce moves it all the same", true, true, 0, MonsterGameData::FLAG_CANT_BE_MOVED, true},
        {"its own walk stops under the no-move state", false, false, BuffGameData::FLAG_NO_MOVE, 0, false},
    };
    int x = 0;
    for (const Case& c : cases) {
        CharObject& unit = Unit({x, 4}, 2);
        unit.Stats().magicStates = c.magic;
        unit.Stats().charFlag = c.flag;
        auto move = MoveAction::GetMoveAction(c.forced ? MoveType::Bounce : MoveType::Normal, &unit);
        move->SetMovedByOther(c.byOther);
        move->SetForceMove(c.forced);
        move->SetPath(MapVector(x, 5));
        unit.AddExclusiveAction(move);
        StepsOfCellChanges(unit);
        EXPECT_EQ(unit.chessPosition == MapVector(x, 5), c.moves) << c.what;
        // A blocked unit stays on row 4 and a moved one stands on row 5, so the next case needs a
        // fresh column.
        x += 1;
    }
}

TEST_F(Moves, ASecondMoveEndsTheFirstAfterItsCurrentStep)
{
    CharObject& unit = Unit({0, 0}, 1);
    const auto first = Walk(unit, {{0, 1}, {0, 2}, {0, 3}});
    Tick();
    // The second move is never queued: creating it is enough to replace curMoveAction and end the
    // first. The steps that follow run past step 5, when the first would have reached (0, 1).
    const auto second = MoveAction::GetMoveAction(MoveType::Normal, &unit);
    EXPECT_EQ(unit.curMoveAction, second.get());
    for (int step = 0; step < 10; ++step) {
        Tick();
    }
    EXPECT_EQ(unit.chessPosition, MapVector(0, 0)) << "the first never reached a cell";
    EXPECT_TRUE(first->executor.isBroken());
}

TEST_F(Moves, CellsOffTheBoardAreClampedForTheFootprintAndAnEmptyPathBreaksItsNode)
{
    CharObject& big = Unit({2, 2}, 1, 2);
    // For a footprint of 2 on the board of 6 by 8 cells, the last position that fits is (6 - 2, 8
    // - 2) = (4, 6), so a path to (9, 9) ends there.
    Walk(big, {{9, 9}});
    StepsOfCellChanges(big);
    EXPECT_EQ(big.chessPosition, MapVector(4, 6));

    CharObject& unit = Unit({0, 0}, 1);
    const auto empty = Walk(unit, {});
    Tick();
    EXPECT_TRUE(empty->executor.isBroken());
    EXPECT_EQ(unit.curMoveAction, nullptr);
}

TEST_F(Moves, ADashTakesShortFirstStepsAndAJumpOrSwapLastsItsLeap)
{
    struct Case {
        MoveType type;
        Cells path;
        Steps changes;
    };
    // Dash of four: 0.009375, 0.0375, 0.084375 and 0.15 s, each rounded up
    // to whole battle frames: 1, 1, 2 and 3.
    const std::vector<Case> cases{
        {MoveType::Dash, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, {2, 3, 5, 8}},
        {MoveType::Jump, {{2, 3}}, {10}},
        {MoveType::Teleport, {{4, 7}}, {2}},
        {MoveType::Bounce, {{0, 1}, {0, 2}}, {5, 9}},
        {MoveType::Throw, {{3, 3}}, {4}},
    };
    // The dash's frames add up from step 1: 1 + 1 = 2, then 3, 5 and 8. The bounce keeps the
    // walk's four frames a cell. Jump, teleport and throw have one cell in their path and so
    // change cell once.
    for (const Case& c : cases) {
        CharObject& unit = Unit({0, 0}, 1);
        Walk(unit, c.path, c.type);
        EXPECT_EQ(StepsOfCellChanges(unit), c.changes) << "move type " << static_cast<int>(c.type);
        EXPECT_EQ(unit.chessPosition, c.path.back());
        unit.SetIsDead(true);
    }
}

TEST_F(Moves, ASwapPutsEachUnitOnTheOthersCellAndParksBothOffTheBoardMeanwhile)
{
    CharObject& mover = Unit({1, 1}, 1);
    CharObject& target = Unit({3, 4}, 2);
    auto swap = std::static_pointer_cast<MoveActionChange>(MoveAction::GetMoveAction(MoveType::Change, &mover));
    swap->SetTarget(&target);
    // The target's cell has to be read before the first Tick, because that step takes both units
    // off the board and leaves their cells invalid.
    swap->SetPath(target.chessPosition);
    mover.AddExclusiveAction(swap);

    Tick();
    EXPECT_FALSE(mover.chessPosition.isValid());
    EXPECT_FALSE(target.chessPosition.isValid());
    EXPECT_TRUE(factory.GetCharObjsByPos({1, 1}).empty());
    EXPECT_TRUE(factory.GetCharObjsByPos({3, 4}).empty());
    StepsOfCellChanges(mover);
    EXPECT_EQ(mover.chessPosition, MapVector(3, 4));
    EXPECT_EQ(target.chessPosition, MapVector(1, 1));
}

TEST_F(Moves, ASwapWithoutTargetIsReportedAndBecomesAPlainStep)
{
    testing::LogCapture log;
    CharObject& mover = Unit({1, 1}, 1);
    // No target is set on this swap. The path is still walked, so the missing target costs the
    // exchange but not the step.
    Walk(mover, {{1, 2}}, MoveType::Change);
    StepsOfCellChanges(mover);
    EXPECT_EQ(mover.chessPosition, MapVector(1, 2));
    EXPECT_TRUE(log.HasErrorEndingWith("MoveActionChange Target is NULL!!!"));
}

TEST_F(Moves, ACastingRunCastsAfterEachStepWhileTheSkillMayBeUsedAndWaitsForEachCast)
{
    SkillGameData row = Row(90);
    row.MaxUse = 2;
    row.UseRange = GRID_TYPE::NONE;
    row.FireRange = GRID_TYPE::SINGLE;
    row.AffectTeam = TEAM_TYPE::ENEMY;
    // Mana serves as the hit counter: one hit by this row gives an enemy 1.
    row.Mp = 1;
    row.HitTime = 0.25f;
    LoadRows({row});
    CharObject& runner = Unit({0, 0}, 1);
    Skills(runner);
    std::vector<CharObject*> enemies{&Unit({1, 1}, 2), &Unit({1, 2}, 2), &Unit({1, 3}, 2)};
    auto run = std::static_pointer_cast<MoveCastSkillAction>(MoveAction::GetMoveAction(MoveType::CastSkill, &runner));
    run->SetCastSkill(90);
    // The direction points from column 0, where the run goes, to the enemies in column 1: the cast
    // from (0, 1) hits (1, 1) and the one from (0, 2) hits (1, 2).
    run->SetDir({1, 0});
    run->SetPath(Cells{{0, 1}, {0, 2}, {0, 3}});
    runner.AddExclusiveAction(run);

    const Steps changes = StepsOfCellChanges(runner);
    EXPECT_EQ(enemies[0]->Mana(), 1);
    EXPECT_EQ(enemies[1]->Mana(), 1);
    EXPECT_EQ(enemies[2]->Mana(), 0) << "the skill was used up after two casts";
    ASSERT_EQ(changes.size(), 3u);
    // A plain walk changes cell every 4 steps, so a gap of at least 9 leaves 5 or more for the
    // cast, whose hit time of 0.25 s is 4 frames by itself.
    EXPECT_GE(changes[1] - changes[0], 5 + 4) << "the second step waits for the first cast";
    EXPECT_EQ(runner.chessPosition, MapVector(0, 3));
}

} // namespace
} // namespace game
