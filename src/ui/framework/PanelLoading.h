/*
 * Declares the loading panel as both a managed panel and the scene switch's loading behaviour. The
 * switch sets the target and progress and starts the fades through that interface.
 */
#pragma once

#include "engine/core/Ref.h"
#include "scenes/ILoadingBehavior.h"
#include "ui/framework/PanelBase.h"

#include <memory>

namespace engine {
class Tween;
class UILabel;
class UIProgressBar;
} // namespace engine

namespace game {

// The global loading panel "Panel_loading": fades in over the screen while a
// scene switch loads, shows its progress, and fades out again.
class PanelLoading final : public PanelBase, public ILoadingBehavior {
public:
    static constexpr const char* PanelName = "Panel_loading";
    // Each fade takes this long, even one that starts from a partial alpha.
    static constexpr float FadeSeconds = 0.2f;

    engine::Ref<engine::UIProgressBar> bar;
    engine::Ref<engine::UILabel> tip;

    void LoadScene(const std::string& SwitchSceneName) override;
    void UpdateProgressBar(float progress) override;
    void DoFlyIn() override;
    void DoFlyOut() override;
    // Constant false: a fade-in is never reported as something to wait for.
    bool WaitFlyedIn() const override { return false; }
    bool WaitFlyedOut() const override;
    bool RunDone() const override { return true; }
    void ShowLoadingTip(bool show);

    const std::string& TargetScene() const { return targetScene_; }
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}

private:
    // Tweens from the current alpha to `to`; with hideAfter the panel is deactivated at the end.
    void Fade(float to, bool hideAfter);

    std::string targetScene_;
    // The latest fade in either direction, empty until the first one.
    std::shared_ptr<engine::Tween> fade_;
    bool flyingOut_ = false;
};

} // namespace game
