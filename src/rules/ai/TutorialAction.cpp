/*
 * Asks the registered services for the tutorial's routine and yields it, so the action lasts as
 * long as the routine.
 */
#include "rules/ai/TutorialAction.h"

#include "rules/ai/TutorialServices.h"

namespace game {

Task TutorialAction::Action()
{
    TutorialServices* services = TutorialServices::Instance();
    RoutinePtr tutorial = services != nullptr ? services->PlayTutorial(tutorialID_) : nullptr;
    if (tutorial) co_yield std::move(tutorial);
}

} // namespace game
