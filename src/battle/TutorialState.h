#pragma once

#include "battle/TutorialStep.h"

namespace game {

// The lesson's step state, shared by the battle scene, the tutorial overlay
// and the unit's board input, all on the main thread.
struct TutorialState {
    static TutorialState& Instance();

    // The step posted last (shown) and the step the overlay cleared last.
    TutorialStep eMessageStep = TutorialStep::None;
    TutorialStep eClearStep = TutorialStep::None;
    // A step is open: the phase logic waits and input counts only where the
    // step says.
    bool tutorialMessageOn = false;
    // While set, towers leave passing units alone (a lesson's scripted turn).
    bool isTutorialTowerControl = false;

    // Every way into a lesson, and leaving one, starts from no step.
    void ResetSteps();
    // The tower switch is cleared when any battle starts and ends: a lesson
    // left while it was set would otherwise disarm the towers of every later
    // battle.
    void OnBattleStart() { isTutorialTowerControl = false; }
    void OnBattleEnd() { isTutorialTowerControl = false; }

    // The overlay's side of the handshake: closes the message and records
    // the step as cleared.
    void ClearStep(TutorialStep step);
};

} // namespace game
