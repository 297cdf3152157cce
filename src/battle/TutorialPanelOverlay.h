#pragma once

#include <string>

#include "battle/TutorialOverlay.h"
#include "battle/TutorialScreen.h"

namespace game {

// The tutorial overlay as the battle screens hold it: the lesson's screen,
// marked dirty and shown through the panel manager, which the battle scene
// loads before a lesson's first step. Clearing a step is the screen's own
// business (a TutorialScreen).
class TutorialPanelOverlay final : public TutorialOverlay {
public:
    // The first lesson has a screen of its own.
    static std::string PanelName(int stageID);

    explicit TutorialPanelOverlay(int stageID) : name_(PanelName(stageID)) {}

    void MarkDirty() override;
    void Show() override;
    void stepClear() override;

private:
    TutorialScreen* Screen() const;
    std::string name_;
};

} // namespace game
