#pragma once

#include "engine/core/Ref.h"
#include "scenes/IPreloginPanel.h"
#include "ui/framework/PanelBase.h"

#include <cstdint>
#include <string>

namespace engine {
class UILabel;
class UIProgressBar;
}

namespace game {

class QxAssetManager;

// The start-up panel of the pre-login scene ("Panel_prelogin"): the scene's
// status text and, while the scene is "prelogin", the asset manager's
// download as it runs: the progress text (system string 6) and bar while a
// bundle download runs, and the question (system string 12, buttons 1 and 2)
// before a download that needs the player's consent. A tap on the status
// text retries an aborted update. Development builds carry the button that
// starts the test battle.
class PanelInit final : public PanelBase, public IPreloginPanel {
public:
    static constexpr const char* PanelName = "Panel_prelogin";
    // From this total on a download waits for the player (the asset
    // manager's FORCE_DOWNLOAD_SIZE).
    static constexpr std::int64_t ConsentBytes = 104857600;

    void UpdateText(const std::string& text) override;

    // The download's progress as shown: received / total from 0 to 1 in
    // steps of 0.001 (0 without a total).
    static double Progress(std::int64_t received, std::int64_t total);
    // A byte count as the progress text shows it, e.g. "12.5 MB" (MB of
    // 1048576 bytes).
    static std::string SizeText(std::int64_t bytes);

    engine::Ref<engine::UILabel> status;
    engine::Ref<engine::UIProgressBar> progress;
    engine::Ref<engine::GameObject> confirm;
    engine::Ref<engine::UILabel> confirmText;
    engine::Ref<engine::GameObject> confirmYes;
    engine::Ref<engine::UILabel> confirmYesLabel;
    engine::Ref<engine::GameObject> confirmNo;
    engine::Ref<engine::UILabel> confirmNoLabel;
    engine::Ref<engine::GameObject> testBattle;

    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override { IPreloginPanel::Unregister(this); }
    void Update() override;

private:
    // Follows the asset manager's counters (only while the scene is "prelogin").
    void FollowDownload(const QxAssetManager& assets);
    void ShowConfirm(bool show);
    static bool InPrelogin();
};

} // namespace game
