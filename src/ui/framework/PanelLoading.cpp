/*
 * Fades the loading panel by tweening the alpha of its UIPanel. DoFlyIn and DoFlyOut both go
 * through Fade, which keeps one tween in fade_, while flyingOut_ records the direction so that
 * WaitFlyedOut can tell the two apart.
 */
#include "ui/framework/PanelLoading.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"

namespace game {

void PanelLoading::LoadScene(const std::string& SwitchSceneName) {
    targetScene_ = SwitchSceneName;
    UpdateProgressBar(0.0f);
}

void PanelLoading::UpdateProgressBar(float progress) {
    if (engine::UIProgressBar* progressBar = bar.Get()) progressBar->SetValue(progress);
}

void PanelLoading::ShowLoadingTip(bool show) {
    if (engine::UILabel* label = tip.Get()) label->GetGameObject().SetActive(show);
}

void PanelLoading::DoFlyIn() {
    flyingOut_ = false;
    if (!IsActive()) {
        // Only a hidden panel starts from alpha 0; one caught halfway through a fade-out goes on
        // from its present alpha, without a jump.
        if (auto* panel = GetGameObject().GetComponent<engine::UIPanel>()) panel->SetAlpha(0.0f);
        SetActive(true);
    }
    Fade(1.0f, false);
}

void PanelLoading::DoFlyOut() {
    flyingOut_ = true;
    Fade(0.0f, true);
}

bool PanelLoading::WaitFlyedOut() const {
    // True only while a fade-out is running; false before the first fade, during a fade-in and
    // after the end.
    return flyingOut_ && fade_ && fade_->IsActive();
}

void PanelLoading::Fade(float to, bool hideAfter) {
    // Two live tweens would both write the alpha.
    if (fade_) fade_->Kill();
    auto* panel = GetGameObject().GetComponent<engine::UIPanel>();
    // Without a UIPanel there is nothing to fade, so hiding takes effect at once.
    if (!panel) {
        if (hideAfter) SetActive(false);
        return;
    }
    engine::Ref<engine::UIPanel> ref(panel);
    engine::Ref<PanelLoading> self(this);
    fade_ = engine::TweenManager::Default().To(panel->Alpha(), to, FadeSeconds, [ref](float alpha) {
        if (engine::UIPanel* target = ref.Get()) target->SetAlpha(alpha);
    });
    // Ignoring the time scale lets the fade finish while the game is paused or slowed; the guard
    // ties the tween to the panel's life.
    fade_->SetEase(engine::TweenEase::Linear).SetIgnoreTimeScale(true).SetGuard([ref] { return ref.IsAlive(); });
    if (hideAfter) {
        fade_->OnComplete([self] {
            if (PanelLoading* loading = self.Get()) loading->SetActive(false);
        });
    }
}

std::vector<std::string> PanelLoading::MissingParts() const {
    std::vector<std::string> missing;
    if (!bar) missing.push_back("bar");
    if (!tip) missing.push_back("tip");
    return missing;
}

} // namespace game
