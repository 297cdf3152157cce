/*
 * Wires the journey page's back button, and shows the top banner whenever the page is enabled.
 */
#include "ui/lobby/frame/PanelJourney.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"

namespace game {

void PanelJourney::OnPanelAwake() {
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
}

void PanelJourney::OnPanelEnable() { PanelFrame::bannerTopActive(true); }

void PanelJourney::OnBack() {
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    // Home is the fallback, used only when BackLastSubScene reports that it did not go back.
    // Without a current scene the button does nothing.
    if (scene && !scene->BackLastSubScene()) scene->SwitchSubScene("home", {}, false, true);
}

} // namespace game
