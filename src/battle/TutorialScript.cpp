/*
 * Drives the tutorial lessons from two tables. MessageLogic walks the stage's step rows and posts
 * those whose condition holds, while TutorialBattleInput compares a chosen cell with the row of
 * the open step. They meet in TutorialState: a post sets eMessageStep, and the next row of a chain
 * waits until eClearStep holds the step before it. Nothing here sets eClearStep, so a chain moves
 * on only when it is set from outside.
 */
#include "battle/TutorialScript.h"

#include "battle/TutorialOverlay.h"
#include "battle/TutorialState.h"

#include <algorithm>
#include <array>
#include <span>

namespace game {

namespace {

enum class RowKind {
    // The lesson's first step, posted when not yet shown; shows the overlay.
    First,
    // Posted when not yet shown, without showing the overlay again.
    Once,
    // Posted once the step before is cleared.
    After,
    // Found shown (the overlay moved on to it) but closed and not cleared.
    Reopen,
    // Ticks the enemy's scripted turn.
    EnemyTurn,
    // Posted in the tick in which the scripted turn reached `tick`; the
    // towers are armed again first.
    AtTick,
    // As AtTick, after the enemy's right tower struck the player's hero.
    TowerStrikeAtTick,
};

// One line of a lesson's table, filled by position, so the order of the fields matters.
// MessageLogic reads previous for After rows alone, turn for EnemyTurn rows and tick for the two
// tick kinds.
struct StepRow {
    int subTurn;
    PhaseState phase;
    RowKind kind;
    TutorialStep previous = TutorialStep::None;
    TutorialStep step = TutorialStep::None;
    TutorialTurn turn = TutorialTurn::T1sharkRound01;
    int tick = 0;
};

using S = TutorialStep;
using P = PhaseState;
using T = TutorialTurn;

constexpr StepRow Turn(int subTurn, TutorialTurn turn)
{
    return {subTurn, P::Hero, RowKind::EnemyTurn, S::None, S::None, turn};
}

constexpr StepRow After(int subTurn, TutorialStep previous, TutorialStep step)
{
    return {subTurn, P::Hero, RowKind::After, previous, step};
}

// The steps a..b posted one after another, each once the one before is
// cleared; the first follows `previous`.
template <std::size_t N>
constexpr std::array<StepRow, N> Chain(int subTurn, TutorialStep previous, std::array<TutorialStep, N> steps)
{
    // Chain<3>(1, T1QuestInfo, {T1WalkInfo, T1WalkArea, T1NormalAtk01}) yields three rows that
    // wait for T1QuestInfo, T1WalkInfo and T1WalkArea in turn. N is written out at the call
    // because it can't be deduced from a braced list.
    std::array<StepRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = After(subTurn, previous, steps[i]);
        previous = steps[i];
    }
    return rows;
}

// Lays the parts end to end in argument order, each copied at the offset the earlier ones add up
// to; the first lesson's 1, 3, 2, 2 and 2 rows make 10.
template <std::size_t... N>
constexpr auto Join(const std::array<StepRow, N>&... parts)
{
    std::array<StepRow, (N + ...)> rows{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), rows.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return rows;
}

constexpr auto FirstLesson = Join(std::array<StepRow, 1>{{{1, P::Start, RowKind::First, S::None, S::T1QuestInfo}}},
                                  Chain<3>(1, S::T1QuestInfo, {S::T1WalkInfo, S::T1WalkArea, S::T1NormalAtk01}),
                                  std::array<StepRow, 2>{{{1, P::Hero, RowKind::Reopen, S::None, S::T1EndTurn},
                                                          Turn(2, T::T1sharkRound01)}},
                                  Chain<2>(3, S::T1EndTurn, {S::T1HealLand01, S::T1HealLand02}),
                                  Chain<2>(4, S::T1HealLand02, {S::T1Fin, S::T1Win}));

// Step 62 is never posted: the potion steps follow the kill step.
constexpr auto SecondLesson =
    Join(std::array<StepRow, 3>{{{1, P::Start, RowKind::First, S::None, S::T2QuestInfo},
                                 {1, P::Minion, RowKind::Once, S::None, S::T2Minion},
                                 Turn(1, T::T2sharkRound01)}},
         Chain<2>(2, S::T2Minion, {S::T2WalkArea01, S::T2NormalAtk00}),
         std::array<StepRow, 2>{{{2, P::Hero, RowKind::Reopen, S::None, S::T2EndTurn01}, Turn(3, T::T2sharkRound03)}},
         Chain<4>(4, S::T2EndTurn01, {S::T2UseSkill010101, S::T2UseSkill010102, S::T2NormalAtk01, S::T2KillGet}),
         Chain<9>(4, S::T2KillGet,
                  {S::T2Potion01, S::T2Potion02, S::T2WalkArea03, S::T2Buy01, S::T2Buy02, S::T2Buy03, S::T2WalkArea04,
                   S::T2Fin, S::T2Win}));

// The enemy turn stands before the tick rows, so they compare with the tick reached in this same
// run. The chain starts from T3UseSummonSkill0102, which this table never posts: it opens once
// that step is recorded as cleared.
constexpr auto ThirdLesson =
    Join(std::array<StepRow, 4>{{
             {1, P::Start, RowKind::First, S::None, S::T3QuestInfo},
             Turn(1, T::T3sharkRound01),
             {1, P::Hero, RowKind::AtTick, S::None, S::T3TowerAtk, T::T3sharkRound01, TutorialScript::T3TowerRAttckRound01},
             {1, P::Hero, RowKind::TowerStrikeAtTick, S::None, S::T3UseSummonSkill0101, T::T3sharkRound01,
              TutorialScript::T3UseSummonSKillRound01},
         }},
         Chain<13>(2, S::T3UseSummonSkill0102,
                   {S::T3NormalAtk, S::T3UseSkill0101, S::T3UseSkill0102, S::T3UseSkill0103, S::T3UseSkill0104,
                    S::T3UseSkill0201, S::T3UseSkill0202, S::T3UseSkill0301, S::T3UseSkill0302,
                    S::T3UseSummonSkill0201, S::T3UseSummonSkill0202, S::T3Fin, S::T3Win}));

// The tables live as long as the program, so the span stays valid. Any other stage gives an empty
// one, and the loop over it does nothing.
std::span<const StepRow> StepRows(int stageID)
{
    switch (stageID) {
    case 61: return FirstLesson;
    case 62: return SecondLesson;
    case 63: return ThirdLesson;
    default: return {};
    }
}

enum class Check {
    // Equal cells pass; the step is reported unless noClear.
    Move,
    // Used by T1WalkArea alone: the cell is accepted but nothing is reported.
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

// Stage, sub-turn and step together pick at most one row. The first lesson's attack target (2, 4)
// is the cell on which its board places the enemy hero, so the two tables must change together.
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

// The step is stored before the overlay is told, so a redraw finds the new one. eClearStep is left
// alone, because the After rows still compare with it.
void TutorialScript::Post(TutorialStep step, TutorialState& state, TutorialOverlay& overlay)
{
    state.eMessageStep = step;
    state.tutorialMessageOn = true;
    overlay.MarkDirty();
}

void TutorialScript::MessageLogic(int stageID, int subTurn, PhaseState phase, TutorialState& state,
                                  TutorialOverlay& overlay, const TutorialScriptHooks& hooks)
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
        case RowKind::Once:
            if (state.eMessageStep != row.step) {
                Post(row.step, state, overlay);
            }
            break;
        case RowKind::After:
            // Posting changes eMessageStep but not eClearStep, so the row stays quiet while its
            // step is shown, and the next row of the chain can't follow in the same run.
            if (state.eClearStep == row.previous && state.eMessageStep != row.step) {
                Post(row.step, state, overlay);
            }
            break;
        case RowKind::Reopen:
            if (state.eMessageStep == row.step && state.eClearStep != row.step && !state.tutorialMessageOn) {
                Post(row.step, state, overlay);
            }
            break;
        case RowKind::EnemyTurn:
            if (hooks.enemyTurn) {
                hooks.enemyTurn(row.turn);
            }
            break;
        case RowKind::AtTick:
        case RowKind::TowerStrikeAtTick:
            // The tick must match exactly. Without an enemyTick hook these rows never post;
            // without towerStrike the step still opens.
            if (hooks.enemyTick && hooks.enemyTick() == row.tick && state.eMessageStep != row.step) {
                if (row.kind == RowKind::TowerStrikeAtTick && hooks.towerStrike) {
                    hooks.towerStrike();
                }
                // The strike hook has run by now, still under the old setting of the switch.
                state.isTutorialTowerControl = false;
                Post(row.step, state, overlay);
            }
            break;
        }
    }
}

// In the first sub-turn of stage 61, with T1WalkArea open, (2, 2) is accepted and not reported;
// with T1NormalAtk01 open, (2, 4) is accepted and reported.
bool TutorialScript::TutorialBattleInput(int stageID, int subTurn, MapVector cell, const TutorialState& state,
                                         TutorialOverlay& overlay)
{
    if (!state.tutorialMessageOn) {
        return false;
    }
    for (const InputRow& row : InputRows) {
        if (row.stageID != stageID || row.subTurn != subTurn || row.step != state.eMessageStep) {
            continue;
        }
        if (cell != row.cell) {
            return false;
        }
        if (row.check != Check::MoveNoClear) {
            overlay.stepClear();
        }
        return true;
    }
    // An open step without a row, such as T1WalkInfo, refuses every cell.
    return false;
}

} // namespace game
