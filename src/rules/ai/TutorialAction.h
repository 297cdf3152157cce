#pragma once

#include "rules/board/WyObjectAction.h"

namespace game {

// Plays a tutorial group in the middle of a battle; the battle goes on when
// it has been played. Without a tutorial panel the action ends at once.
class TutorialAction : public WyObjectAction {
public:
    explicit TutorialAction(int tutorialID) : tutorialID_(tutorialID) { recordID = -1; }

    int TutorialID() const { return tutorialID_; }

protected:
    Task Action() override;

private:
    int tutorialID_;
};

} // namespace game
