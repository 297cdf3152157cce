#include "ui/framework/PanelPrelogin.h"

#include "engine/ui/UILabel.h"
#include "scenes/SceneServices.h"
#include "ui/framework/QxEventListener.h"

namespace game {

void PanelPrelogin::OnPanelAwake() {
    engine::GameObject* button = testBattle.Get();
    if (!button) return;
#ifdef TACTICS_DEVELOPMENT
    UIEvent(*button)->onClick = [](engine::GameObject&) { SceneServices::Game().StartTestBattle(); };
#else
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
