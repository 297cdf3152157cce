/*
 * Holds the one shared step state; clearing a step leaves eMessageStep as it was, so the script
 * still sees which step was shown.
 */
#include "battle/TutorialState.h"

namespace game {

TutorialState& TutorialState::Instance()
{
    static TutorialState state;
    return state;
}

void TutorialState::ResetSteps()
{
    eMessageStep = TutorialStep::None;
    eClearStep = TutorialStep::None;
    tutorialMessageOn = false;
}

void TutorialState::ClearStep(TutorialStep step)
{
    tutorialMessageOn = false;
    eClearStep = step;
}

} // namespace game
