#pragma once

#include "battle/flow/TutorialSetup.h"

namespace game {

class TutorialOverlay;

// The battle scene's own state of a lesson: the units its scripts address,
// the tick of the running scripted turn and where its loop stands.
struct TutorialBattleState {
    TutorialUnits units;
    // The tick of the running scripted turn; 0 when none runs.
    int enemyHeroActionCount = 0;
    // The battle screens' overlay, or null while none is attached.
    TutorialOverlay* overlay = nullptr;
    bool loopRunning = false;
    // The loop ends at its next look when the phase fell back to the set-up.
    bool checkEnd = true;
    // Game time at which the loop's wait ends; negative while not waiting.
    double waitEnd = -1.0;
};

} // namespace game
