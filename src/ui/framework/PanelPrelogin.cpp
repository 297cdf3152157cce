/*
 * Connects the pre-login screen to its scene: the panel registers itself to receive status text,
 * and sends taps on that text back as a request to continue the download.
 */
#include "ui/framework/PanelPrelogin.h"

#include "engine/ui/UILabel.h"
#include "scenes/SceneController.h"
#include "scenes/ScenePrelogin.h"
#include "scenes/SceneServices.h"
#include "ui/framework/QxEventListener.h"

namespace game {

void PanelPrelogin::UpdateText(const std::string& text) {
    if (engine::UILabel* label = status.Get()) label->SetText(text);
}

void PanelPrelogin::OnPanelAwake() {
    IPreloginPanel::Register(this);
    if (engine::UILabel* label = status.Get()) {
        UIEvent(label->GetGameObject())->onClick = [](engine::GameObject&) {
            // The scene is looked up at each tap, not stored; the cast gives null if there is no
            // scene or another kind is current, and the tap does nothing.
            if (auto* scene = dynamic_cast<ScenePrelogin*>(SceneController::Instance()->CurScene()))
                scene->OnContinueDownload();
        };
    }
    engine::GameObject* button = testBattle.Get();
    if (!button) return;
#ifdef TACTICS_DEVELOPMENT
    UIEvent(*button)->onClick = [](engine::GameObject&) { SceneServices::Game().StartTestBattle(); };
#else
    // Other builds hide the button, and it gets no handler.
    button->SetActive(false);
#endif
}

std::vector<std::string> PanelPrelogin::MissingParts() const {
    std::vector<std::string> missing;
    if (!status) missing.push_back("status");
    if (!testBattle) missing.push_back("test_battle");
    return missing;
}

} // namespace game
