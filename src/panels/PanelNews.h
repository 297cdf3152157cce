#pragma once

#include "engine/core/Ref.h"
#include "scenes/NewsData.h"
#include "panels/PanelBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class UILabel;
class UIWidget;
} // namespace engine

namespace game {

class UISwitch;

// The news page "Panel_news": one page (WebView) or a series of banner
// pages (Banner) shown in the web view inset into `wgWebView`, with a page
// counter, leafing buttons, a way to the mailbox and, for banners, a switch
// that keeps the banners away until the coming local midnight. Only https
// pages are loaded (a development build also takes the loopback host's
// http pages); without a web view the counter and the buttons still work.
class PanelNews final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_news";
    using aNewsData = NewsData;
    using eNewsType = game::eNewsType;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    // The type being shown and the last entry given.
    static inline eNewsType NewShowType = eNewsType::WebView;
    static inline NewsData _newsData{eNewsType::WebView, {}};

    engine::Ref<engine::GameObject> btnBack, btnMail, btnNextPage, btnBackPage;
    engine::Ref<engine::UILabel> lbPageCount;
    engine::Ref<engine::UIWidget> wgWebView;
    engine::Ref<engine::GameObject> groupBanner;
    engine::Ref<UISwitch> usDontShowBanner;

    // What the panel shows: the type and its pages (a plain address reads
    // as a web view of that page while no list was given).
    NewsData Shown() const;
    int CurrentPage() const { return _curPage; }
    int MaxPageNum() const { return _maxPageNum; }
    const std::string& CurrentUrl() const { return _currentUrl; }
    // The addresses that passed the checks, in order: each went to the web
    // view where the platform has one.
    const std::vector<std::string>& LoadedUrls() const { return loaded_; }

    // On: `ClientPrefs::BannerShowTime` = the coming local midnight in ticks
    // since 1970-01-01 UTC (device clock); off: 0.
    static void SetDontShowToday(bool on);
    // The coming local midnight after `utcSeconds`, in seconds since 1970 UTC.
    static std::int64_t ComingLocalMidnight(double utcSeconds);
    // The counter's text of page `page` of `maxPageNum`.
    static std::string PageCountText(int page, int maxPageNum);

    void OnBack();
    void GoMail();
    void OnClickNextPage();
    void OnClickBackPage();
    void onClickDontShowBtn();
    void OnPageChanged(int page);
    void LoadWebView(const std::string& url);

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelNews>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    std::vector<std::string> _urlList;
    int _maxPageNum = 1;
    int _curPage = 0;
    std::string _currentUrl;
    std::vector<std::string> loaded_;
};

} // namespace game
