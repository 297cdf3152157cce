#pragma once

#include <memory>

#include "battle/TutorialOverlay.h"
#include "battle/TutorialSetup.h"

namespace game {

// The battle scene's own state of a lesson: the units its scripts address,
// the tick of the running scripted turn and where its loop stands.
struct TutorialBattleState {
    TutorialUnits units;
    // The tick of the running scripted turn; 0 when none runs.
    int enemyHeroActionCount = 0;
    // The overlay set by the owner, or null: on an engine scene the lesson's
    // screen then serves (made on first use), else nothing shows the steps.
    TutorialOverlay* overlay = nullptr;
    std::unique_ptr<TutorialOverlay> screenOverlay;
    bool loopRunning = false;
    // The loop ends at its next look when the phase fell back to the set-up.
    bool checkEnd = true;
    // Game time at which the loop's wait ends; negative while not waiting.
    double waitEnd = -1.0;
};

} // namespace game
