#pragma once

#include <functional>

#include "rules/board/BattleSceneServices.h"
#include "rules/board/MapVector.h"
#include "battle/TutorialStep.h"
#include "battle/TutorialTurn.h"

namespace game {

class TutorialOverlay;
struct TutorialState;

// What a step script calls back into the battle scene for.
struct TutorialScriptHooks {
    // Ticks a scripted enemy turn.
    std::function<void(TutorialTurn)> enemyTurn;
    // The tick the running scripted turn has reached, read after the turn
    // was ticked in the same run.
    std::function<int()> enemyTick;
    // The enemy's right tower strikes the player's hero.
    std::function<void()> towerStrike;
};

// The step scripts of the lessons and the check of the player's board input
// against the open step. Lessons are the stages 61 to 63; any other stage has
// no steps and accepts no input.
class TutorialScript {
public:
    static constexpr int FirstLessonStage = 61;
    static constexpr int LastLessonStage = 63;
    // The ticks of the third lesson's scripted enemy turn at which its tower
    // step and its summoner step open.
    static constexpr int T3TowerRAttckRound01 = 60;
    static constexpr int T3UseSummonSKillRound01 = 75;

    // One run of the stage's step script in a phase: every row of the sub-turn
    // and phase is checked, in table order.
    static void MessageLogic(int stageID, int subTurn, PhaseState phase, TutorialState& state,
                             TutorialOverlay& overlay, const TutorialScriptHooks& hooks = {});

    // Whether the open step accepts an input on the cell. A step that waits
    // for a target is reported to the overlay at once; a walking step with
    // noClear only when the move is confirmed.
    static bool TutorialBattleInput(int stageID, int subTurn, MapVector cell, const TutorialState& state,
                                    TutorialOverlay& overlay);

    // Posting a step opens it and has the overlay redraw.
    static void Post(TutorialStep step, TutorialState& state, TutorialOverlay& overlay);
};

} // namespace game
