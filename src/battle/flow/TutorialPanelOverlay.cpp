/*
 * Passes the lesson script's calls on to the tutorial panel, which it addresses by name through
 * the panel manager. The panel is looked up anew on each call, so it may be loaded or unloaded
 * between calls.
 */
#include "battle/flow/TutorialPanelOverlay.h"

#include "core/Log.h"
#include "ui/framework/PanelManager.h"

namespace game {

std::string TutorialPanelOverlay::PanelName(int stageID)
{
    return stageID == 61 ? "Panel_battle_tutorial_L1" : "Panel_battle_tutorial";
}

void TutorialPanelOverlay::MarkDirty()
{
    // Without a panel manager the request is dropped silently.
    if (PanelManager* panels = PanelManager::Instance())
        panels->MarkPanelDirty(name_);
}

void TutorialPanelOverlay::Show()
{
    if (PanelManager* panels = PanelManager::Instance())
        panels->SetPanelActive(name_, true);
}

TutorialOverlay* TutorialPanelOverlay::Screen() const
{
    PanelManager* panels = PanelManager::Instance();
    return panels ? panels->GetPanel<TutorialOverlay>(name_) : nullptr;
}

void TutorialPanelOverlay::stepClear()
{
    if (TutorialOverlay* screen = Screen()) {
        screen->stepClear();
        return;
    }
    // Nothing is queued: the clear is lost, and the step has to be reported again once the panel
    // is there.
    Log::Warn("{0} is not loaded: the lesson's step stays open until it is", name_);
}

} // namespace game
