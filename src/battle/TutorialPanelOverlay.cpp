/*
 * Passes a lesson's calls on to the panel named for its stage, looking up the manager on each call
 * so that no pointer is kept. Without a manager, marking and showing do nothing.
 */
#include "battle/TutorialPanelOverlay.h"

#include "core/Log.h"
#include "panels/PanelManager.h"

namespace game {

std::string TutorialPanelOverlay::PanelName(int stageID)
{
    return stageID == 61 ? "Panel_battle_tutorial_L1" : "Panel_battle_tutorial";
}

void TutorialPanelOverlay::MarkDirty()
{
    if (PanelManager* panels = PanelManager::Instance())
        panels->MarkPanelDirty(name_);
}

void TutorialPanelOverlay::Show()
{
    if (PanelManager* panels = PanelManager::Instance())
        panels->SetPanelActive(name_, true);
}

TutorialScreen* TutorialPanelOverlay::Screen() const
{
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<TutorialScreen>(name_) : nullptr;
}

// A missing manager ends in the same error as a missing screen, and no action is reported.
void TutorialPanelOverlay::stepClear()
{
    // The battle scene loads the lesson's screen before its first step.
    if (TutorialScreen* screen = Screen())
        screen->ReportAction();
    else
        Log::Error("{0} is missing in a lesson", name_);
}

} // namespace game
