/*
 * Polls the asset manager's download counters once per frame and turns them into text, a bar or a
 * question to the player. OnPanelAwake binds the touches and hides the bar and the box;
 * OnPanelStart writes the captions and, in the pre-login scene only, queues the polling routine on
 * the panel's executor. That routine either calls DrawProgress or shows the box and waits;
 * OnComfirmDownload releases it by hiding the box. Template parts are tested before use, so one
 * that is absent is skipped.
 */
#include "panels/PanelInit.h"

#include "assets/QxAssetManager.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/ScenePrelogin.h"
#include "scenes/SceneServices.h"
#include "panels/QxEventListener.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::int64_t PanelInit::Permille(std::int64_t received, std::int64_t total) {
    // This guard prevents a division by zero and a clamp whose upper bound lies below its lower
    // one. Multiplying before dividing keeps the fraction: 512 of 2048 gives 250, and 3000 of 2048
    // is capped at 1000.
    if (total <= 0) return 0;
    return std::clamp<std::int64_t>(received, 0, total) * 1000 / total;
}

int PanelInit::SizeLevel(std::int64_t total) {
    // Units change at 1000 rather than 1024, so the whole part of a total below the MB range stays
    // within three digits: 1023999 reads "999.9 KB", and 1024000 reads "0.9 MB".
    if (total < 1000) return 0;
    if (total < 1024000) return 1;
    return 2;
}

std::string PanelInit::SizeText(std::int64_t bytes, int level) {
    const std::int64_t n = std::max<std::int64_t>(bytes, 0);
    switch (level) {
    case 0: return fmt::format("{} B", n);
    // The shift gives whole units and the mask the remainder, whose tenths are cut, not rounded.
    // 1536 bytes give 1 and (512 * 10) >> 10 = 5, so "1.5 KB".
    case 1: return fmt::format("{}.{} KB", n >> 10, ((n & 0x3FF) * 10) >> 10);
    default: return fmt::format("{}.{} MB", n >> 20, ((n & 0xFFFFF) * 10) >> 20);
    }
}

void PanelInit::UpdateText(const std::string& text) {
    if (engine::UILabel* label = lbTip.Get()) label->SetText(text);
}

bool PanelInit::InPrelogin() {
    const SceneBase* scene = SceneController::Instance()->CurScene();
    return scene != nullptr && scene->SceneName() == SceneNameDefine::MAIN_SCENE_PRELOGIN;
}

void PanelInit::OnClickText() {
    if (!InPrelogin()) return;
    if (auto* scene = dynamic_cast<ScenePrelogin*>(SceneController::Instance()->CurScene())) scene->OnContinueDownload();
}

void PanelInit::OnComfirmDownload(bool download) {
    if (!download) {
        engine::Engine::Current().Quit();
        return;
    }
    // Besides giving consent, this flag keeps the polling routine from asking again when the
    // hidden box releases it, as the total may still be at or above ConsentBytes.
    QxAssetManager::Instance()->forceDownload = true;
    if (engine::GameObject* box = comfirmMsgbox.Get()) box->SetActive(false);
    if (engine::UILabel* label = lbTip.Get()) label->GetGameObject().SetActive(true);
}

void PanelInit::OnPanelAwake() {
    IPreloginPanel::Register(this);
    if (engine::UILabel* label = lbTip.Get())
        UIEvent(label->GetGameObject())->onClick = [this](engine::GameObject&) { OnClickText(); };
    // Position decides meaning: index 0 answers true and gets system string 1 in OnPanelStart,
    // index 1 answers false and gets string 2.
    for (std::size_t i = 0; i < comfirmBtn.size(); ++i) {
        if (engine::GameObject* button = comfirmBtn[i].Get())
            UIEvent(*button)->onClick = [this, download = i == 0](engine::GameObject&) { OnComfirmDownload(download); };
    }
    if (engine::GameObject* border = loadingBorder.Get()) border->SetActive(false);
    if (engine::GameObject* box = comfirmMsgbox.Get()) box->SetActive(false);

    // This block stays last because it returns early when the template has no such button; setup
    // placed after it would then be skipped.
    engine::GameObject* button = testBattle.Get();
    if (!button) return;
#ifdef TACTICS_DEVELOPMENT
    UIEvent(*button)->onClick = [](engine::GameObject&) { SceneServices::Game().StartTestBattle(); };
#else
    button->SetActive(false);
#endif
}

void PanelInit::OnPanelStart() {
    UpdateText(GameDataInternal::GetSystemString(3));
    if (engine::UILabel* label = comfirmText.Get()) label->SetText(GameDataInternal::GetSystemString(12));
    for (std::size_t i = 0; i < comfirmBtn.size(); ++i) {
        engine::GameObject* button = comfirmBtn[i].Get();
        if (engine::UILabel* caption = button ? button->GetComponentInChildren<engine::UILabel>(true) : nullptr)
            caption->SetText(GameDataInternal::GetSystemString(i == 0 ? 1 : 2));
    }
    // The scene is checked only here. The routine has no end of its own: PanelBase::Update steps
    // it and PanelBase::OnDestroy clears it with the executor.
    if (InPrelogin()) GetWorker() + RoutinePtr(coUpdateDownloadProgress());
}

void PanelInit::OnPanelDestroy() {
    IPreloginPanel::Unregister(this);
}

Task PanelInit::coUpdateDownloadProgress() {
    while (true) {
        // The pre-login scene makes the asset manager; until then there is nothing to follow.
        if (QxAssetManager::IsTouched()) {
            const QxAssetManager& assets = *QxAssetManager::Instance();
            // A running download takes precedence over the question, which needs an idle manager,
            // no consent yet and a total of at least ConsentBytes.
            if (assets.timesDownloading != 0) {
                DrawProgress(assets.bytesDownloaded, assets.bytesDownloading);
            } else if (!assets.forceDownload && assets.bytesDownloading >= ConsentBytes) {
                // A large download waits for the player.
                if (engine::UILabel* label = lbTip.Get()) label->GetGameObject().SetActive(false);
                // The wait checks the reference again each frame, so it ends when the box is
                // hidden and also when it is destroyed.
                if (engine::GameObject* box = comfirmMsgbox.Get()) {
                    box->SetActive(true);
                    while (comfirmMsgbox && comfirmMsgbox->ActiveSelf()) co_yield nullptr;
                }
            }
        }
        co_yield nullptr;
    }
}

void PanelInit::DrawProgress(std::int64_t received, std::int64_t total) {
    // The total picks the unit for both figures. For 52428800 of 209715200 bytes, permille is 250,
    // progress 0.25, and the texts are "50.0 MB" and "200.0 MB".
    const int level = SizeLevel(total);
    const std::int64_t permille = Permille(received, total);
    const float progress = float(permille) / 1000.0f;
    UpdateText(GameDataInternal::GetSystemString(6, progress, SizeText(received, level), SizeText(total, level)));

    const int percent = int(permille / 10);
    // The text is refreshed on every call, but the bar only when the whole percent changes, so the
    // tweens are not restarted each frame. percent_ starts at -1, which lets 0 percent through the
    // first time.
    if (percent == percent_) return;
    percent_ = percent;
    engine::GameObject* head = loadingFillPoint.Get();
    // A hidden border means the bar has not been shown yet, so fills and head are put at their
    // start before the first movement.
    if (engine::GameObject* border = loadingBorder.Get(); border && !border->ActiveSelf()) {
        border->SetActive(true);
        for (const engine::Ref<engine::UISprite>& fill : loadingFill)
            if (fill) fill->SetFillAmount(0.0f);
        if (head) {
            engine::Transform& at = head->GetTransform();
            glm::vec3 position = at.LocalPosition();
            position.x = HeadStartX;
            at.SetLocalPosition(position);
            glm::vec3 scale = at.LocalScale();
            scale.x = HeadStartScaleX;
            at.SetLocalScale(scale);
        }
    }
    // Only the head's own tweens stop: the rest of the client keeps moving.
    if (head) engine::TweenManager::Default().KillTarget(&head->GetTransform());
    // The fills jump to the new value while the head glides there.
    for (const engine::Ref<engine::UISprite>& fill : loadingFill)
        if (fill) fill->SetFillAmount(progress);
    if (!head) return;
    engine::Transform& at = head->GetTransform();
    // At progress 0.25 the head aims for -280 + 560 * 0.25 = -140.
    engine::ObjectTweens::LocalMoveAxis(at, 0, HeadStartX + (HeadEndX - HeadStartX) * progress, HeadSeconds);
    glm::vec3 scale = at.LocalScale();
    // The target width grows with progress up to 1: 0.1 gives 0.6, and from one sixth onward it
    // stays at 1.
    scale.x = std::clamp(progress * HeadStartScaleX, 0.0f, 1.0f);
    engine::ObjectTweens::Scale(at, scale, HeadSeconds);
}

const engine::TemplateParts<PanelInit>& PanelInit::Parts() {
    // Built once on the first call and shared by every instance, since it holds member pointers,
    // not objects; MissingParts applies it to its own panel.
    static const auto parts = engine::TemplateParts<PanelInit>()
        .Component("lbTip", &PanelInit::lbTip)
        .Object("loadingBorder", &PanelInit::loadingBorder)
        .Components("loadingFill", &PanelInit::loadingFill)
        .Object("loadingFillPoint", &PanelInit::loadingFillPoint)
        .Object("comfirmMsgbox", &PanelInit::comfirmMsgbox)
        // The download's Yes, then its No.
        .Objects("comfirmBtn", &PanelInit::comfirmBtn)
        .Component("comfirmText", &PanelInit::comfirmText)
        .Object("testBattle", &PanelInit::testBattle);
    return parts;
}

std::vector<std::string> PanelInit::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
