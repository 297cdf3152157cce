#pragma once

#include "core/Routine.h"

namespace game {

// What a tutorial played in the middle of a battle needs of the screens:
// the tutorial panel shown, and its routine for a tutorial group. The battle
// screens implement it and register it while a battle is shown.
class TutorialServices {
public:
    virtual ~TutorialServices() = default;

    static TutorialServices* Instance();
    static void SetInstance(TutorialServices* services);

    // Shows the tutorial panel and returns its routine playing the group;
    // null when no tutorial panel is loaded.
    virtual RoutinePtr PlayTutorial(int tutorialID) = 0;

private:
    static TutorialServices* instance_;
};

} // namespace game
