#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/IPreloginPanel.h"
#include "panels/PanelBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class UILabel;
class UISprite;
}

namespace game {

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
    // The bar's head runs from x -280 to 280, starting 6 wide, in 0.1 s a step.
    static constexpr float HeadStartX = -280.0f;
    static constexpr float HeadEndX = 280.0f;
    static constexpr float HeadStartScaleX = 6.0f;
    static constexpr float HeadSeconds = 0.1f;

    void UpdateText(const std::string& text) override;

    // The download's progress in whole thousandths (0 without a total).
    static std::int64_t Permille(std::int64_t received, std::int64_t total);
    // The unit a total is written in: 0 bytes below 1000, 1 KB below
    // 1024000, else 2 MB.
    static int SizeLevel(std::int64_t total);
    // A byte count in the unit of `level`, one decimal cut off ("999.9 KB").
    static std::string SizeText(std::int64_t bytes, int level);

    // The tip label's tap: in the pre-login scene, a retry of an aborted download.
    void OnClickText();
    // The question's buttons: true starts the download, false quits.
    void OnComfirmDownload(bool download);

    engine::Ref<engine::UILabel> lbTip;
    engine::Ref<engine::GameObject> loadingBorder;
    std::vector<engine::Ref<engine::UISprite>> loadingFill;
    engine::Ref<engine::GameObject> loadingFillPoint;
    engine::Ref<engine::GameObject> comfirmMsgbox;
    std::array<engine::Ref<engine::GameObject>, 2> comfirmBtn;
    engine::Ref<engine::UILabel> comfirmText;
    engine::Ref<engine::GameObject> testBattle;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelInit>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override;

private:
    // Follows the asset manager's counters for as long as the panel lives.
    Task coUpdateDownloadProgress();
    void DrawProgress(std::int64_t received, std::int64_t total);
    static bool InPrelogin();

    int percent_ = -1;
};

} // namespace game
