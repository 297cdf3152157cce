/*
 * Shows news addresses in an embedded web view, either one page or a list of banners that the
 * player can leaf through. OnSetActive stores what to show and marks the panel dirty; OnPanelDirty
 * then starts again at page 0, and OnPageChanged loads the address and updates the arrows and
 * counter. The page handlers share _urlList, _curPage and _maxPageNum, so the list and type must
 * be set before the dirty pass. The banner switch is kept in ClientPrefs as an end time in ticks,
 * which is compared with the device's UTC clock.
 */
#include "panels/PanelNews.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "panels/QxEventListener.h"
#include "panels/UISwitch.h"
#include "scenes/WebViewAddress.h"
#include "panels/WidgetNeighbours.h"

#include <algorithm>
#include <ctime>

namespace game {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Falls back to the current address when the list is empty, so a caller still learns which page is
// up.
NewsData PanelNews::Shown() const {
    NewsData shown(NewShowType, _urlList);
    if (shown.urls.empty() && !_currentUrl.empty()) shown.urls.push_back(_currentUrl);
    return shown;
}

void PanelNews::OnPanelAwake() {
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    if (engine::GameObject* mail = btnMail.Get()) UIEvent(*mail)->onClick = [this](engine::GameObject&) { GoMail(); };
    if (engine::GameObject* next = btnNextPage.Get())
        UIEvent(*next)->onClick = [this](engine::GameObject&) { OnClickNextPage(); };
    if (engine::GameObject* prev = btnBackPage.Get())
        UIEvent(*prev)->onClick = [this](engine::GameObject&) { OnClickBackPage(); };
    if (UISwitch* dontShow = usDontShowBanner.Get())
        UIEvent(*dontShow)->onClick = [this](engine::GameObject&) { onClickDontShowBtn(); };
}

void PanelNews::OnSetActive(bool active, const std::any& value) {
    if (!active || !value.has_value()) return;
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it needs the
    // exact type: a const char* would match neither branch.
    if (const auto* data = std::any_cast<NewsData>(&value)) {
        _newsData = *data;
        NewShowType = data->type;
        _urlList = data->urls;
    } else if (const auto* url = std::any_cast<std::string>(&value)) {
        // A plain address is shown as a web page; it replaces the kept list
        // too, so that it is the page shown rather than an earlier list's first.
        NewShowType = eNewsType::WebView;
        _currentUrl = *url;
        _urlList = {*url};
    } else {
        Log::Warn("{0} was shown with a value that is neither a news entry nor an address; it keeps its pages", PanelName);
        return;
    }
    MarkUIDirty();
}

void PanelNews::OnPanelEnable() {
    // This lock is paired with the release in OnPanelDisable; both must use the NEWS key.
    SceneServices::Global().SetMissionNoteLock(true, eMissionNoteLock::NEWS);
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    PanelFrame::panelFrameMode(PanelFrame::eFrameMode::News);
}

void PanelNews::OnPanelDisable() {
    QXPlugin::Instance()->DestroyWebView();
    SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::NEWS);
}

void PanelNews::OnPanelDirty() {
    // An empty banner list gives 0 pages, which hides both arrows and makes the counter read
    // "0/0".
    _maxPageNum = NewShowType == eNewsType::Banner ? int(_urlList.size()) : 1;
    _curPage = 0;
    if (!_urlList.empty()) _currentUrl = _urlList.front();
    const bool banner = NewShowType == eNewsType::Banner;
    Show(groupBanner.Get(), banner);
    if (UISwitch* dontShow = usDontShowBanner.Get()) {
        dontShow->GetGameObject().SetActive(banner);
        // The preference holds ticks and the clock gives seconds, hence the division. A stored 0
        // lies in the past, so the switch shows off.
        const double until = double(ClientPrefs::BannerShowTime()) / double(TicksPerSecond);
        dontShow->SetToggle(VyrGlobal::DeviceUtcNow() < until);
    }
    OnPageChanged(0);
}

// The page is zero-based: page 0 of 3 reads "1/3".
std::string PanelNews::PageCountText(int page, int maxPageNum) {
    if (maxPageNum < 1) return "0/0";
    return std::to_string(page + 1) + "/" + std::to_string(maxPageNum);
}

void PanelNews::OnPageChanged(int page) {
    if (page >= 0 && std::size_t(page) < _urlList.size()) _currentUrl = _urlList[std::size_t(page)];
    if (!_currentUrl.empty() && (NewShowType == eNewsType::WebView || NewShowType == eNewsType::Banner))
        LoadWebView(_currentUrl);
    Show(btnBackPage.Get(), page > 0);
    Show(btnNextPage.Get(), page + 1 < _maxPageNum);
    if (engine::UILabel* counter = lbPageCount.Get()) counter->SetText(PageCountText(page, _maxPageNum));
}

void PanelNews::OnClickNextPage() {
    // Clamps to the last page: with 3 pages, index 2 stays at min(3, 2) = 2. With 0 pages the
    // inner max keeps the bound at 0 rather than -1.
    _curPage = std::min(_curPage + 1, std::max(0, _maxPageNum - 1));
    OnPageChanged(_curPage);
}

void PanelNews::OnClickBackPage() {
    _curPage = std::max(_curPage - 1, 0);
    OnPageChanged(_curPage);
}

void PanelNews::LoadWebView(const std::string& url) {
    if (url.empty()) {
        Log::Warn("url is NULL!!");
        return;
    }
    // The addresses come from the publisher's notices: only a safe one opens.
    if (!WebViewAddress::Accept(PanelName, url)) return;
    // Recorded before the support check, so accepted addresses are listed even where no web view
    // can open.
    loaded_.push_back(url);
    if (!QXPlugin::IsSupportWebView()) return;
    QXPlugin::Instance()->RunWebViewWithInsets(url, wgWebView.Get(), [] {}, [this] { OnBack(); });
}

void PanelNews::onClickDontShowBtn() {
    UISwitch* dontShow = usDontShowBanner.Get();
    if (!dontShow) return;
    dontShow->SetToggle(!dontShow->Value());
    // Saves the value read back after the flip, so the preference follows what the switch holds.
    SetDontShowToday(dontShow->Value());
}

void PanelNews::OnBack() {
    SceneServices::Global().CloseNews();
    PanelFrame::BackHomeMode();
    QXPlugin::Instance()->DestroyWebView();
}

void PanelNews::GoMail() {
    SceneBase* scene = SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr;
    if (scene) scene->SwitchSubScene("mail", {}, false, false);
}

// Moves to the next day at 00:00 local time and lets mktime normalise the date: 31 January 15:30
// becomes 32 January 00:00, which is 1 February. A time exactly at midnight gives the following
// midnight.
std::int64_t PanelNews::ComingLocalMidnight(double utcSeconds) {
    std::tm local = VyrGlobal::ToLocal(utcSeconds);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_mday += 1;
    // Lets mktime work out daylight saving for the new date, as it can differ from the starting
    // moment's.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

void PanelNews::SetDontShowToday(bool on) {
    if (!on) {
        ClientPrefs::SetBannerShowTime(0);
        return;
    }
    const std::int64_t midnight = ComingLocalMidnight(VyrGlobal::DeviceUtcNow());
    // The midnight is a 64-bit count of seconds, so the product in ticks is computed in at least
    // 64 bits.
    ClientPrefs::SetBannerShowTime(midnight * TicksPerSecond);
}

const engine::TemplateParts<PanelNews>& PanelNews::Parts() {
    // Built once, on the first call, and shared by later ones. Parts marked Optional may be
    // absent, so code using them checks for null.
    static const auto parts = engine::TemplateParts<PanelNews>()
        .Object("btnBack", &PanelNews::btnBack, engine::PartNeed::Optional)
        .Object("btnMail", &PanelNews::btnMail, engine::PartNeed::Optional)
        .Object("btnNextPage", &PanelNews::btnNextPage)
        .Object("btnBackPage", &PanelNews::btnBackPage)
        .Component("lbPageCount", &PanelNews::lbPageCount)
        .Component("wgWebView", &PanelNews::wgWebView)
        .Object("groupBanner", &PanelNews::groupBanner, engine::PartNeed::Optional)
        .Component("usDontShowBanner", &PanelNews::usDontShowBanner, engine::PartNeed::Optional);
    return parts;
}

std::vector<std::string> PanelNews::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
