/*
 * Drives the scripted lessons from two tables. MessageLogic compares the step rows with the turn,
 * the phase and the lesson state and posts the next step; TutorialBattleInput lets a board input
 * through only on the cell the shown step asks for. Both meet in TutorialState: eMessageStep is
 * the step last posted, eClearStep the one last cleared, and tutorialMessageOn tells whether a
 * step is open.
 */
#include "battle/flow/TutorialScript.h"

#include "battle/flow/TutorialOverlay.h"
#include "battle/flow/TutorialState.h"

#include <array>
#include <span>

namespace game {

namespace {

enum class RowKind {
    // The lesson's first step, posted when not yet shown; shows the overlay.
    First,
    // Posted once the step before is cleared.
    After,
    // Found shown (the overlay moved on to it) but closed and not cleared.
    Reopen,
    // Ticks the enemy hero's scripted turn.
    EnemyTurn,
};

struct StepRow {
    int subTurn;
    PhaseState phase;
    RowKind kind;
    // Read for After rows only; the other kinds leave it None.
    TutorialStep previous;
    TutorialStep step;
};

using S = TutorialStep;
using P = PhaseState;

// Each After row names the step before it, so the rows form a chain. T1EndTurn has just a Reopen
// row: the table never posts it first, the overlay must have moved on to it.
constexpr std::array<StepRow, 10> FirstLesson{{
    {1, P::Start, RowKind::First, S::None, S::T1QuestInfo},
    {1, P::Hero, RowKind::After, S::T1QuestInfo, S::T1WalkInfo},
    {1, P::Hero, RowKind::After, S::T1WalkInfo, S::T1WalkArea},
    {1, P::Hero, RowKind::After, S::T1WalkArea, S::T1NormalAtk01},
    {1, P::Hero, RowKind::Reopen, S::None, S::T1EndTurn},
    {2, P::Hero, RowKind::EnemyTurn, S::None, S::None},
    {3, P::Hero, RowKind::After, S::T1EndTurn, S::T1HealLand01},
    {3, P::Hero, RowKind::After, S::T1HealLand01, S::T1HealLand02},
    {4, P::Hero, RowKind::After, S::T1HealLand02, S::T1Fin},
    {4, P::Hero, RowKind::After, S::T1Fin, S::T1Win},
}};

// Other stages get an empty span, for which MessageLogic does nothing.
std::span<const StepRow> StepRows(int stageID)
{
    if (stageID == TutorialScript::FirstLessonStage) {
        return FirstLesson;
    }
    return {};
}

// Move and Target act alike in TutorialBattleInput; MoveNoClear lets the input through but leaves
// the step open.
enum class Check {
    // Equal cells pass; the step is reported unless noClear.
    Move,
    MoveNoClear,
    // Equal cells pass and report the step.
    Target,
};

struct InputRow {
    int stageID;
    int subTurn;
    TutorialStep step;
    MapVector cell;
    Check check;
};

// A stage, sub-turn and step together occur once at most, so the first matching row decides.
const std::array<InputRow, 14> InputRows{{
    {61, 1, S::T1WalkArea, {2, 2}, Check::MoveNoClear},
    {61, 1, S::T1NormalAtk01, {2, 4}, Check::Target},
    {61, 3, S::T1HealLand01, {2, 0}, Check::Move},
    {62, 2, S::T2WalkArea01, {3, 4}, Check::Move},
    {62, 2, S::T2NormalAtk00, {3, 3}, Check::Target},
    {62, 4, S::T2UseSkill010102, {2, 3}, Check::Move},
    {62, 4, S::T2NormalAtk01, {1, 3}, Check::Target},
    {62, 4, S::T2WalkArea04, {0, 4}, Check::Move},
    {63, 1, S::T3UseSummonSkill0102, {1, 4}, Check::Target},
    {63, 2, S::T3NormalAtk, {2, 4}, Check::Target},
    {63, 2, S::T3UseSkill0102, {2, 3}, Check::Target},
    {63, 2, S::T3UseSkill0202, {2, 4}, Check::Target},
    {63, 2, S::T3UseSkill0302, {2, 4}, Check::Target},
    {63, 2, S::T3UseSummonSkill0202, {2, 5}, Check::Target},
}};

} // namespace

// Leaves eClearStep alone, so the row after the posted step waits until that step is cleared.
void TutorialScript::Post(TutorialStep step, TutorialState& state, TutorialOverlay& overlay)
{
    state.eMessageStep = step;
    state.tutorialMessageOn = true;
    overlay.MarkDirty();
}

// Safe to call repeatedly. In sub-turn 1 of the hero phase, with T1QuestInfo cleared, the first
// call posts T1WalkInfo; the next finds it in eMessageStep and posts nothing.
void TutorialScript::MessageLogic(int stageID, int subTurn, PhaseState phase, TutorialState& state,
                                  TutorialOverlay& overlay, const std::function<void()>& enemyTurn)
{
    for (const StepRow& row : StepRows(stageID)) {
        if (row.subTurn != subTurn || row.phase != phase) {
            continue;
        }
        switch (row.kind) {
        case RowKind::First:
            if (state.eMessageStep != row.step) {
                Post(row.step, state, overlay);
                overlay.Show();
            }
            break;
        case RowKind::After:
            if (state.eClearStep == row.previous && state.eMessageStep != row.step) {
                Post(row.step, state, overlay);
            }
            break;
        case RowKind::Reopen:
            // All three conditions matter: the step was reached, is not done, and its message is
            // closed. An open message is not posted again.
            if (state.eMessageStep == row.step && state.eClearStep != row.step && !state.tutorialMessageOn) {
                Post(row.step, state, overlay);
            }
            break;
        case RowKind::EnemyTurn:
            // Runs on every call during sub-turn 2, once per call; an empty function is skipped.
            if (enemyTurn) {
                enemyTurn();
            }
            break;
        }
    }
}

bool TutorialScript::TutorialBattleInput(int stageID, int subTurn, MapVector cell, const TutorialState& state,
                                         TutorialOverlay& overlay)
{
    // With no step open, no cell is accepted.
    if (!state.tutorialMessageOn) {
        return false;
    }
    for (const InputRow& row : InputRows) {
        if (row.stageID != stageID || row.subTurn != subTurn || row.step != state.eMessageStep) {
            continue;
        }
        // A wrong cell is refused and the step stays open: T1NormalAtk01 accepts (2, 4) and
        // nothing else.
        if (cell != row.cell) {
            return false;
        }
        if (row.check != Check::MoveNoClear) {
            overlay.stepClear();
        }
        return true;
    }
    // An open step without an input row, such as T1QuestInfo, refuses every cell.
    return false;
}

} // namespace game
