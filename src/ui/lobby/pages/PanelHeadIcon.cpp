/*
 * Wires the close button to a step back in the lobby scene, with the "home" sub scene as the
 * fallback.
 */
#include "ui/lobby/pages/PanelHeadIcon.h"

#include "engine/core/GameObject.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "panels/QxEventListener.h"

namespace game {

void PanelHeadIcon::OnPanelStart() {
    if (engine::GameObject* close = btnClose.Get()) UIEvent(*close)->onClick = [this](engine::GameObject&) { OnBack(); };
}

void PanelHeadIcon::OnBack() {
    // Without a touched controller or a current scene the click does nothing.
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    if (scene && !scene->BackLastSubScene()) scene->SwitchSubScene("home");
}

} // namespace game
