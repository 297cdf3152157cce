/*
 * Drives a unit with drags and taps and checks the path it draws and the moves it sends. Input
 * builds up pathRecord, whose first cell is the unit's own. Releasing a drag or tapping the end of
 * the path confirms it, and the fake scene notes the steps in sentMoves, or in appliedMoves for a
 * computer-controlled unit. Fast move, tutorial and phase are switches on the scene that change
 * when a path is confirmed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "rules/board/BattleGlobal.h"
#include "design/BuffDataPacket.h"

namespace game {
namespace {

using Path = std::vector<MapVector>;

// The local player's hero at (2, 3) in the hero phase, with its move range shown.
class UnitInput : public ::testing::Test {
protected:
    // The phase and the steps left are set before the range is shown, because the range is worked
    // out from the steps.
    UnitInput() : hero(board.Unit({2, 3}))
    {
        board.scene.phase = PhaseState::Hero;
        hero.Stats().remainMoveSpeed = 3;
        hero.ShowMoveRange(true);
    }
    // Needs at least one cell. The drag is left open, so a test can go on dragging or release it
    // itself.
    void Drag(const Path& cells)
    {
        hero.OnDragStart(cells.front());
        for (std::size_t i = 1; i < cells.size(); ++i) {
            hero.OnDrag(cells[i]);
        }
    }
    const std::vector<testing::FakeBattleScene::Move>& sent() const { return board.scene.sentMoves; }

    // Must stay above hero, which refers to a unit created on this board during construction.
    testing::BoardFixture board;
    CharObject& hero;
};

TEST_F(UnitInput, ADragDrawsThePathCellByCellAndStepsBackOntoItsSecondToLastCell)
{
    Drag({{2, 3}, {2, 4}, {3, 4}});
    EXPECT_EQ(hero.pathRecord, (Path{{2, 3}, {2, 4}, {3, 4}}));
    hero.OnDrag({2, 4});
    EXPECT_EQ(hero.pathRecord, (Path{{2, 3}, {2, 4}}));
    EXPECT_EQ(hero.dragPos(), MapVector(2, 4));
}

TEST_F(UnitInput, DraggingFurtherThanTheStepsLeftDrawsTheShortestPathInstead)
{
    Drag({{2, 3}, {2, 4}, {2, 5}, {3, 5}});
    ASSERT_EQ(hero.pathRecord.size(), 4u) << "three steps used";
    hero.OnDrag({3, 4});
    EXPECT_EQ(hero.pathRecord.size(), 3u) << "a shortest path of two steps to (3, 4)";
    EXPECT_EQ(hero.pathRecord.front(), MapVector(2, 3));
    EXPECT_EQ(hero.pathRecord.back(), MapVector(3, 4));

    // This cell is not next to (3, 4) but lies exactly three steps from the unit. A path holds the
    // own cell plus one cell per step, so three steps give four cells.
    hero.OnDrag({5, 3});
    EXPECT_EQ(hero.pathRecord.back(), MapVector(5, 3)) << "a jump to a far reachable cell redraws the path";
    EXPECT_EQ(hero.pathRecord.size(), 4u);
}

TEST_F(UnitInput, WithFastMoveReleasingOnAStopCellSendsTheStepsWithoutTheOwnCell)
{
    board.scene.fastMove = true;
    Drag({{2, 3}, {2, 4}, {2, 5}});
    hero.OnDragEnd({2, 5});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].objID, hero.objID);
    EXPECT_EQ(sent()[0].steps, (Path{{2, 4}, {2, 5}}));
    EXPECT_TRUE(hero.pathRecord.empty()) << "the model waits on its cell for the echoed move";
}

TEST_F(UnitInput, WithFastMoveReleasingOnAPassOnlyCellDropsThePath)
{
    board.Unit({2, 5});
    // The range shown by the fixture dates from before the second unit. Showing it again makes (2,
    // 5) a cell that can be passed but not stopped on.
    hero.ShowMoveRange(true);
    board.scene.fastMove = true;
    Drag({{2, 3}, {2, 4}, {2, 5}});
    hero.OnDragEnd({2, 5});
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(hero.pathRecord.empty());
}

TEST_F(UnitInput, WithoutFastMoveAPassOnlyEndIsCutBackAndTheMarkedEndWaitsForATap)
{
    board.Unit({2, 5});
    hero.ShowMoveRange(true);
    Drag({{2, 3}, {2, 4}, {2, 5}});
    // With fast move the same release drops the whole path. Here only the unusable end goes, and
    // (2, 4) becomes the end that a tap confirms.
    hero.OnDragEnd({2, 5});
    EXPECT_EQ(hero.pathRecord, (Path{{2, 3}, {2, 4}}));
    EXPECT_TRUE(sent().empty());

    hero.OnClick({2, 4});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].steps, (Path{{2, 4}}));
}

TEST_F(UnitInput, ATapOnAReachableCellDrawsThePathAndATapOnItsEndSendsIt)
{
    // The first tap draws three cells, own cell included. The second tap on the same cell sends
    // the two steps.
    hero.OnClick({4, 3});
    EXPECT_EQ(hero.pathRecord.size(), 3u);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(board.scene.tapEffects, 0) << "a drawn path is no empty tap";
    hero.OnClick({4, 3});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].steps.size(), 2u);
}

TEST_F(UnitInput, ATapOnAnEmptyCellOutOfReachPlaysTheTapEffectAndLeavesNoPath)
{
    // Seven steps away (3 across and 4 up) with three left, so no path can be drawn.
    hero.OnClick({5, 7});
    EXPECT_TRUE(hero.pathRecord.empty());
    EXPECT_EQ(board.scene.tapEffects, 1);
    board.Unit({0, 0}, 2);
    hero.OnClick({0, 0});
    EXPECT_EQ(board.scene.tapEffects, 1) << "a tap on a unit plays no effect";
}

TEST_F(UnitInput, AComputerControlledUnitsMoveAppliesAtOnce)
{
    hero.isAIControl = true;
    // The path is set directly, with no drag or tap. Confirming it skips sentMoves and applies the
    // steps at once, again without the own cell.
    hero.pathRecord = {{2, 3}, {3, 3}, {4, 3}};
    hero.ConfirmMove();
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(board.scene.appliedMoves.size(), 1u);
    EXPECT_EQ(board.scene.appliedMoves[0].steps, (Path{{3, 3}, {4, 3}}));
}

TEST_F(UnitInput, APathOfTheOwnCellAloneSendsNothing)
{
    // Taking the own cell out leaves no steps, so there is nothing to send.
    hero.pathRecord = {{2, 3}};
    hero.ConfirmMove();
    EXPECT_TRUE(sent().empty());
}

TEST_F(UnitInput, InATutorialOnlyTheAcceptedCellConfirmsTheMove)
{
    board.scene.tutorial = true;
    board.scene.fastMove = true;
    board.scene.tutorialCell = {2, 5};
    Drag({{2, 3}, {2, 4}});
    hero.OnDragEnd({2, 4});
    EXPECT_TRUE(sent().empty()) << "refused: the end is only marked, fast move or not";
    EXPECT_EQ(hero.pathRecord.size(), 2u);
    hero.OnClick({2, 4});
    EXPECT_TRUE(sent().empty()) << "the tap on the end is refused as well";

    // Carries on from the path that was kept after the refusals, without a new drag start. The
    // tutorial step count ends at 1, so the two refused attempts did not advance it.
    hero.OnDrag({2, 5});
    hero.OnDragEnd({2, 5});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(board.scene.tutorialSteps, 1);
}

TEST_F(UnitInput, InputOutsideTheHeroPhaseIsIgnored)
{
    // The move range is still shown from the fixture, so it is the phase alone that blocks the
    // input.
    board.scene.phase = PhaseState::HeroAfterTurn;
    Drag({{2, 3}, {2, 4}});
    hero.OnDragEnd({2, 4});
    EXPECT_TRUE(hero.pathRecord.empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(UnitInput, ADragStartingOnALaterPathCellCutsThePathThereAndElsewhereDropsIt)
{
    Drag({{2, 3}, {2, 4}, {2, 5}, {3, 5}});
    // A start on a path cell keeps everything up to that cell. (0, 0) is neither on the path nor
    // the unit's own cell, so that start clears it.
    hero.OnDragStart({2, 4});
    EXPECT_EQ(hero.pathRecord, (Path{{2, 3}, {2, 4}}));
    hero.OnDragStart({0, 0});
    EXPECT_TRUE(hero.pathRecord.empty());
}

TEST_F(UnitInput, AUnitMovesOnlyAliveWithStepsAndWithoutTheNoMoveState)
{
    EXPECT_TRUE(hero.CanActionMove(0));
    hero.Stats().remainMoveSpeed = 0;
    EXPECT_FALSE(hero.CanActionMove(0));
    EXPECT_TRUE(hero.CanActionMove(1)) << "steps about to be added count";
    // From here steps are left and each blocking state is undone before the next is set, so every
    // refusal comes from one cause.
    hero.Stats().remainMoveSpeed = 2;
    hero.Stats().magicStates = BuffGameData::FLAG_NO_MOVE;
    EXPECT_FALSE(hero.CanActionMove(0));
    hero.Stats().magicStates = 0;
    hero.Stats().isMarkSoul = true;
    EXPECT_FALSE(hero.CanActionMove(0));
    hero.Stats().isMarkSoul = false;
    hero.SetIsDead(true);
    EXPECT_FALSE(hero.CanActionMove(0));
}

TEST_F(UnitInput, CuttingBackKeepsThePathUpToItsLastStopCell)
{
    board.Unit({2, 5});
    hero.ShowMoveRange(true);
    struct Case {
        Path path;
        Path cut;
    };
    // In the third case the end cannot be stopped on and only the own cell is left, which does not
    // count as a stop, so the path becomes empty. An empty path stays empty.
    for (const Case& c : {Case{{{2, 3}, {2, 4}, {2, 5}}, {{2, 3}, {2, 4}}}, Case{{{2, 3}, {2, 4}}, {{2, 3}, {2, 4}}},
                          Case{{{2, 3}, {2, 5}}, {}}, Case{{}, {}}}) {
        Path path = c.path;
        hero.CalLastPath(path);
        EXPECT_EQ(path, c.cut);
    }
}

TEST_F(UnitInput, ANewMoveRangeDropsAPathThatNoLongerFits)
{
    // Passes the turn on until the local side has it. The loop ends only because one of the teams
    // is the local one.
    while (!BattleGlobal::Instance().IsMyTurn()) {
        BattleGlobal::Instance().SwitchToNextTeam();
    }
    ASSERT_TRUE(BattleGlobal::Instance().IsMyControl());
    hero.StartFocusThis();
    Drag({{2, 3}, {2, 4}, {2, 5}});
    hero.UpdateGrid();
    EXPECT_EQ(hero.pathRecord.size(), 3u) << "still fits";
    hero.Stats().remainMoveSpeed = 1;
    // The steps are written straight into the stats, so the range is marked by hand for UpdateGrid
    // to rebuild it. One step reaches 1 + 4 = 5 cells, and the old path of two steps no longer
    // fits.
    hero.MarkMoveRangeDirty();
    hero.UpdateGrid();
    EXPECT_TRUE(hero.pathRecord.empty());
    EXPECT_EQ(hero.mapMoveRange.size(), 5u) << "the unit's cell and its four neighbours";
    hero.EndFocusThis(true);
    EXPECT_TRUE(hero.mapMoveRange.empty());
    EXPECT_FALSE(hero.focusThis);
}

TEST_F(UnitInput, FocusMakesTheLocalPlayersUnitTheShownOneAndOtherUnitsRedrawThePanels)
{
    // Has to exist before the focus changes, so that the panel redraws are noted.
    testing::FakeBattleScreens screens;
    hero.StartFocusThis();
    EXPECT_EQ(board.scene.currentPlayer, nullptr) << "a computer player's unit";
    EXPECT_EQ(screens.dirtyPanels, (std::vector<std::string>{"Panel_battle_main", "Panel_battle_info"}));

    CharObject& own = board.Unit({4, 4});
    // Giving the unit the local player is what sets it apart from the fixture's hero, whose focus
    // leaves currentPlayer null.
    own.SetBattlePlayer(BattleGlobal::Instance().MyPlayer());
    own.StartFocusThis();
    EXPECT_EQ(board.scene.currentPlayer, &own);
    EXPECT_TRUE(own.focusThis);
    // Taking focus marks all three ranges as outdated, so none is carried over from before.
    EXPECT_TRUE(own.moveRangeDirty && own.attackRangeDirty && own.skillRangeDirty);
}

} // namespace
} // namespace game
