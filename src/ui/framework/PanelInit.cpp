/*
 * Drives the start-up panel from the asset manager's counters. OnPanelAwake registers the panel
 * with the pre-login scene and wires the buttons; from then on Update polls and hands the counters
 * to FollowDownload, which shows either the running download or the consent question. The two
 * sides share the forceDownload flag: the yes button sets it and the poll reads it.
 */
#include "ui/framework/PanelInit.h"

#include "assets/QxAssetManager.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/ScenePrelogin.h"
#include "scenes/SceneServices.h"
#include "ui/framework/QxEventListener.h"

#include <fmt/format.h>

namespace game {

double PanelInit::Progress(std::int64_t received, std::int64_t total) {
    // This also keeps a zero total out of the division below. For example, 1234567 of 10000000
    // bytes gives 1234567000 / 10000000 = 123 in whole numbers, so 0.123.
    if (total <= 0 || received <= 0) return 0.0;
    if (received >= total) return 1.0;
    // Whole thousandths, rounded down: the bar never shows done too early.
    return double(received * 1000 / total) / 1000.0;
}

std::string PanelInit::SizeText(std::int64_t bytes) {
    // Negative counts read as "0.0 MB"; 13107200 bytes give 13107200 / 1048576 = "12.5 MB".
    return fmt::format("{:.1f} MB", double(std::max<std::int64_t>(bytes, 0)) / 1048576.0);
}

void PanelInit::UpdateText(const std::string& text) {
    if (engine::UILabel* label = status.Get()) label->SetText(text);
}

bool PanelInit::InPrelogin() {
    const SceneBase* scene = SceneController::Instance()->CurScene();
    return scene != nullptr && scene->SceneName() == SceneNameDefine::MAIN_SCENE_PRELOGIN;
}

void PanelInit::OnPanelAwake() {
    IPreloginPanel::Register(this);
    // Starts with the question hidden and the status text visible, whatever state the template
    // left them in.
    ShowConfirm(false);
    if (engine::UIProgressBar* bar = progress.Get()) bar->GetGameObject().SetActive(false);
    if (engine::UILabel* label = status.Get()) {
        UIEvent(label->GetGameObject())->onClick = [](engine::GameObject&) {
            // The label can be tapped in other scenes too, so the tap counts only while the
            // pre-login scene is current.
            if (!InPrelogin()) return;
            if (auto* scene = dynamic_cast<ScenePrelogin*>(SceneController::Instance()->CurScene()))
                scene->OnContinueDownload();
        };
    }
    if (engine::UILabel* label = confirmText.Get()) label->SetText(GameDataInternal::GetSystemString(12));
    if (engine::UILabel* label = confirmYesLabel.Get()) label->SetText(GameDataInternal::GetSystemString(1));
    if (engine::UILabel* label = confirmNoLabel.Get()) label->SetText(GameDataInternal::GetSystemString(2));
    if (engine::GameObject* yes = confirmYes.Get()) {
        UIEvent(*yes)->onClick = [this](engine::GameObject&) {
            // Without this flag the next Update would open the question again.
            QxAssetManager::Instance()->forceDownload = true;
            ShowConfirm(false);
        };
    }
    if (engine::GameObject* no = confirmNo.Get())
        UIEvent(*no)->onClick = [](engine::GameObject&) { engine::Engine::Current().Quit(); };

    engine::GameObject* button = testBattle.Get();
    if (!button) return;
#ifdef TACTICS_DEVELOPMENT
    UIEvent(*button)->onClick = [](engine::GameObject&) { SceneServices::Game().StartTestBattle(); };
#else
    button->SetActive(false);
#endif
}

void PanelInit::Update() {
    PanelBase::Update();
    // The asset manager is made by the pre-login scene; until then nothing runs.
    if (!InPrelogin() || !QxAssetManager::IsTouched()) return;
    FollowDownload(*QxAssetManager::Instance());
}

void PanelInit::FollowDownload(const QxAssetManager& assets) {
    engine::UIProgressBar* bar = progress.Get();
    // A running download returns early, so the question can only come up between downloads.
    if (assets.timesDownloading != 0) {
        const double done = Progress(assets.bytesDownloaded, assets.bytesDownloading);
        UpdateText(GameDataInternal::GetSystemString(6, done, SizeText(assets.bytesDownloaded),
                                                     SizeText(assets.bytesDownloading)));
        if (bar) {
            // The bar was hidden in OnPanelAwake and is hidden again whenever no download runs, so
            // it is switched on here before it gets its value.
            bar->GetGameObject().SetActive(true);
            bar->SetValue(float(done));
        }
        return;
    }
    if (bar) bar->GetGameObject().SetActive(false);
    // Asked once the check knows the total, until the player agrees.
    if (assets.bytesDownloading >= ConsentBytes && !assets.forceDownload) ShowConfirm(true);
}

// The question and the status text take turns: showing one hides the other, so a tap cannot reach
// the retry handler while the question is open.
void PanelInit::ShowConfirm(bool show) {
    if (engine::GameObject* group = confirm.Get()) group->SetActive(show);
    if (engine::UILabel* label = status.Get()) label->GetGameObject().SetActive(!show);
}

// Lists the template parts that were not bound. The two button captions are not reported;
// OnPanelAwake just skips them if absent.
std::vector<std::string> PanelInit::MissingParts() const {
    std::vector<std::string> missing;
    if (!status) missing.push_back("status");
    if (!progress) missing.push_back("progress");
    if (!confirm) missing.push_back("confirm");
    if (!confirmText) missing.push_back("confirm text");
    if (!confirmYes) missing.push_back("confirm yes");
    if (!confirmNo) missing.push_back("confirm no");
    if (!testBattle) missing.push_back("test_battle");
    return missing;
}

} // namespace game
