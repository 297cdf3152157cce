#pragma once

#include "engine/core/Ref.h"
#include "scenes/NewsData.h"
#include "ui/framework/PanelBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class UILabel;
}

namespace game {

// The news panel "Panel_news", as far as the global scene and the lobby's
// banner use it: opened with a news record or a single page address, it
// lists the pages it was given; its don't-show switch keeps the banner away
// until the coming local midnight. The lobby screens give it its pages.
class PanelNews final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_news";
    using aNewsData = NewsData;

    engine::Ref<engine::UILabel> pages;
    engine::Ref<engine::GameObject> btnClose;

    // What the panel was last opened with (a page address reads as a web
    // view of that page).
    const NewsData& Shown() const { return shown_; }
    // On: `ClientPrefs::BannerShowTime` = the coming local midnight in ticks
    // since 1970-01-01 UTC (device clock); off: 0.
    static void SetDontShowToday(bool on);
    // The coming local midnight after `utcSeconds`, in seconds since 1970 UTC.
    static std::int64_t ComingLocalMidnight(double utcSeconds);

    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    NewsData shown_;
};

} // namespace game
