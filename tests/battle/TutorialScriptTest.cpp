/*
 * Drives the lesson scripts as a battle would: MessageLogic posts steps for a stage, sub-turn and
 * phase, and TutorialBattleInput decides whether a tapped cell fits the open step. Both work on
 * one TutorialState, where eMessageStep names the step and tutorialMessageOn tells whether it is
 * open. The fake overlay clears the step in that same state, which lets the next MessageLogic call
 * move on. The last two tests check the resets of TutorialState by themselves.
 */
#include "battle/TutorialScript.h"

#include "battle/TutorialOverlay.h"
#include "battle/TutorialState.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using S = TutorialStep;

// The overlay's side of the step handshake: a tap on the hint, or the word
// that the awaited action happened, clears the open step. After the first
// attack it moves on to the end-turn step itself and closes the message.
class FakeTutorialOverlay : public TutorialOverlay {
public:
    explicit FakeTutorialOverlay(TutorialState& state) : state_(state) {}

    void MarkDirty() override { ++dirtyMarks; }
    void Show() override { shown = true; }
    void stepClear() override
    {
        ++clears;
        // A direct Tap leaves the counter untouched, so clears counts reported steps and not taps
        // on the hint.
        Tap();
    }

    void Tap()
    {
        // Read before ClearStep, so the comparison below does not depend on what ClearStep leaves
        // in eMessageStep.
        const TutorialStep step = state_.eMessageStep;
        state_.ClearStep(step);
        if (step == S::T1NormalAtk01) {
            // Only the step changes here and tutorialMessageOn is not raised, so a following
            // MessageLogic call has to open the end-turn message.
            state_.eMessageStep = S::T1EndTurn;
        }
    }

    int dirtyMarks = 0;
    int clears = 0;
    bool shown = false;

private:
    TutorialState& state_;
};

class TutorialLesson : public ::testing::Test {
protected:
    static constexpr int Lesson1 = 61;

    void Run(int subTurn, PhaseState phase) { TutorialScript::MessageLogic(Lesson1, subTurn, phase, state, overlay); }
    bool Input(int subTurn, MapVector cell)
    {
        return TutorialScript::TutorialBattleInput(Lesson1, subTurn, cell, state, overlay);
    }

    TutorialState state;
    // Holds a reference to state, so it must stay declared after it: members are built in
    // declaration order and destroyed in reverse.
    FakeTutorialOverlay overlay{state};
};

TEST_F(TutorialLesson, TheFirstLessonWalksThroughItsStepsAndAcceptsOnlyTheMoveToTheMarkedCell)
{
    Run(1, PhaseState::Start);
    EXPECT_EQ(state.eMessageStep, S::T1QuestInfo);
    EXPECT_TRUE(state.tutorialMessageOn);
    EXPECT_TRUE(overlay.shown);
    Run(1, PhaseState::Start);
    EXPECT_EQ(overlay.dirtyMarks, 1) << "a shown first step is not posted again";

    overlay.Tap();
    Run(1, PhaseState::Hero);
    EXPECT_EQ(state.eMessageStep, S::T1WalkInfo);
    overlay.Tap();
    Run(1, PhaseState::Hero);
    EXPECT_EQ(state.eMessageStep, S::T1WalkArea);

    // The walking step is open in its own sub-turn, so these refusals are down to the cell alone;
    // {2, 4} is refused here but is the right answer for the attack step later.
    for (MapVector cell : {MapVector{2, 3}, MapVector{3, 2}, MapVector{2, 4}, MapVector{1, 2}}) {
        EXPECT_FALSE(Input(1, cell)) << cell.x << "," << cell.y;
    }
    EXPECT_FALSE(Input(3, {2, 2})) << "the row belongs to sub-turn 1";
    EXPECT_TRUE(Input(1, {2, 2}));
    EXPECT_EQ(overlay.clears, 0) << "the walk is reported when the move is confirmed, not on the tap";
    EXPECT_TRUE(state.tutorialMessageOn);

    // The move confirmation reports the walking step.
    overlay.stepClear();
    Run(1, PhaseState::Hero);
    EXPECT_EQ(state.eMessageStep, S::T1NormalAtk01);
    EXPECT_FALSE(Input(1, {2, 2})) << "the attack step wants the enemy hero's cell";
    EXPECT_TRUE(Input(1, {2, 4}));
    // One clear came from the explicit stepClear for the walk, the second from inside
    // TutorialBattleInput for the attack.
    EXPECT_EQ(overlay.clears, 2) << "a target step is reported at once";

    EXPECT_EQ(state.eMessageStep, S::T1EndTurn);
    EXPECT_FALSE(state.tutorialMessageOn);
    Run(1, PhaseState::Hero);
    EXPECT_TRUE(state.tutorialMessageOn) << "the end-turn step is re-opened";
    EXPECT_EQ(state.eMessageStep, S::T1EndTurn);
}

TEST_F(TutorialLesson, NoInputCountsWhileNoStepIsOpenOrOnAStageWithoutALesson)
{
    state.eMessageStep = S::T1WalkArea;
    EXPECT_FALSE(Input(1, {2, 2})) << "message closed";
    state.tutorialMessageOn = true;
    // Step, message, sub-turn and cell are those accepted for stage 61, so only the stage number
    // can cause these refusals.
    EXPECT_FALSE(TutorialScript::TutorialBattleInput(64, 1, {2, 2}, state, overlay));
    EXPECT_FALSE(TutorialScript::TutorialBattleInput(2001, 1, {2, 2}, state, overlay));
    TutorialScript::MessageLogic(2001, 1, PhaseState::Start, state, overlay);
    EXPECT_EQ(overlay.dirtyMarks, 0);
}

TEST_F(TutorialLesson, AStepWhosePredecessorWasNotClearedInItsSubTurnIsNeverPosted)
{
    Run(1, PhaseState::Start);
    Run(1, PhaseState::Hero);
    EXPECT_EQ(state.eMessageStep, S::T1QuestInfo) << "43 still open";
    overlay.Tap();
    // The tap came after the last call for sub-turn 1, so T1WalkInfo was not posted there, and
    // sub-turns 3 and 4 do not catch up.
    Run(3, PhaseState::Hero);
    Run(4, PhaseState::Hero);
    EXPECT_EQ(state.eMessageStep, S::T1QuestInfo);
    EXPECT_FALSE(state.tutorialMessageOn);
}

TEST_F(TutorialLesson, TheEnemyHerosScriptedTurnTicksInTheSecondSubTurn)
{
    int ticks = 0;
    TutorialScriptHooks tick;
    tick.enemyTurn = [&ticks](TutorialTurn turn) {
        EXPECT_EQ(turn, TutorialTurn::T1sharkRound01);
        ++ticks;
    };
    // The two Hero phase calls for sub-turn 2 tick once each; sub-turn 1 and the TowerAfter phase
    // add nothing, which leaves 2.
    TutorialScript::MessageLogic(Lesson1, 2, PhaseState::Hero, state, overlay, tick);
    TutorialScript::MessageLogic(Lesson1, 2, PhaseState::Hero, state, overlay, tick);
    TutorialScript::MessageLogic(Lesson1, 1, PhaseState::Hero, state, overlay, tick);
    TutorialScript::MessageLogic(Lesson1, 2, PhaseState::TowerAfter, state, overlay, tick);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TutorialLesson, TheLaterLessonsCheckTheirOwnCells)
{
    struct Case {
        int stage;
        int subTurn;
        TutorialStep step;
        MapVector cell;
        int clears;
    };
    for (const Case& c : {Case{62, 2, S::T2WalkArea01, {3, 4}, 1}, Case{62, 4, S::T2NormalAtk01, {1, 3}, 1},
                          Case{63, 1, S::T3UseSummonSkill0102, {1, 4}, 1}, Case{63, 2, S::T3UseSummonSkill0202, {2, 5}, 1},
                          Case{61, 3, S::T1HealLand01, {2, 0}, 1}}) {
        // A fresh overlay starts each row's clear count at zero. The wrong cell {0, 0} goes first,
        // so a final count of 1 also shows that the refusal reported nothing.
        TutorialState open;
        FakeTutorialOverlay fake(open);
        open.eMessageStep = c.step;
        open.tutorialMessageOn = true;
        EXPECT_FALSE(TutorialScript::TutorialBattleInput(c.stage, c.subTurn, {0, 0}, open, fake)) << c.stage;
        EXPECT_TRUE(TutorialScript::TutorialBattleInput(c.stage, c.subTurn, c.cell, open, fake)) << c.stage;
        EXPECT_EQ(fake.clears, c.clears) << c.stage;
    }
}

TEST(TutorialTowerSwitch, IsClearedWhenAnyBattleStartsAndEnds)
{
    TutorialState state;
    state.isTutorialTowerControl = true;
    state.OnBattleStart();
    EXPECT_FALSE(state.isTutorialTowerControl);
    // Raised again, because OnBattleStart has just lowered it and OnBattleEnd would otherwise have
    // nothing to clear.
    state.isTutorialTowerControl = true;
    state.OnBattleEnd();
    EXPECT_FALSE(state.isTutorialTowerControl);
}

TEST(TutorialSteps, EveryWayIntoALessonStartsFromNoStep)
{
    TutorialState state;
    state.eMessageStep = S::T2Win;
    state.eClearStep = S::T2Fin;
    state.tutorialMessageOn = true;
    state.ResetSteps();
    EXPECT_EQ(state.eMessageStep, S::None);
    EXPECT_EQ(state.eClearStep, S::None);
    EXPECT_FALSE(state.tutorialMessageOn);
}

} // namespace
} // namespace game
