// The panel side of the global scene's news and standard boxes.

#include "MsgboxTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/system/Log.h"
#include "engine/ui/UILabel.h"
#include "scenes/VyrGlobal.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "support/LogCapture.h"
#include "support/ReferenceImage.h"
#include "panels/PanelNews.h"
#include "panels/UISwitch.h"
#include "scenes/QXPlugin.h"
#include "scenes/WebViewAddress.h"
#include "engine/web/WebView.h"

#include <algorithm>
#include <ctime>

#include <gtest/gtest.h>

namespace panel_testing {
namespace {

using game::NewsData;
using game::PanelManager;
using game::PanelNews;

// Opening and closing are spread over frames, so the tests poll Shown() with RunUntil instead of
// reading the state right after a request. News() is looked up again through the manager, and a
// panel that has been opened stays reachable after it closes: the first test still reads its
// MissingParts() then.
class PanelNewsTest : public MsgboxTestWorld {
protected:
    // The device clock is static, and two tests replace it with a fixed time. Resetting it here
    // also covers a test that leaves early at a failed ASSERT.
    ~PanelNewsTest() override { game::VyrGlobal::SetDeviceClock(nullptr); }
    static PanelNews* News() { return PanelManager::Instance()->GetPanel<PanelNews>(PanelNews::PanelName); }
    static bool Shown() { return PanelManager::Instance()->PanelIsActive(PanelNews::PanelName); }
};

TEST_F(PanelNewsTest, NewsOpensWithItsPagesOnceAndClosesAgain) {
    Global().ShowNews(NewsData(game::eNewsType::Banner, {"https://news/1", "https://news/2"}));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    Run(2);
    EXPECT_EQ(News()->Shown().type, game::eNewsType::Banner);
    EXPECT_EQ(News()->Shown().urls, (std::vector<std::string>{"https://news/1", "https://news/2"}));
    EXPECT_EQ(News()->lbPageCount->Text(), "1/2");
    // Active already: another request does not replace the pages shown.
    Global().ShowNews(std::string("https://other"));
    // The five frames give a request that was wrongly taken up time to show in the page list.
    Run(5);
    EXPECT_EQ(News()->Shown().urls.size(), 2u);
    Global().CloseNews();
    ASSERT_TRUE(RunUntil([] { return !Shown(); }));
    // A single address opens as a web page.
    Global().ShowNews(std::string("https://other"));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    Run(2);
    EXPECT_EQ(News()->Shown().type, game::eNewsType::WebView);
    EXPECT_EQ(News()->Shown().urls, (std::vector<std::string>{"https://other"}));
    EXPECT_EQ(News()->CurrentUrl(), "https://other") << "the plain address is the page, not the earlier list's first";
    EXPECT_EQ(News()->lbPageCount->Text(), "1/1");
    // The back button is the second way to close, besides CloseNews() above.
    Click(News()->btnBack);
    EXPECT_TRUE(RunUntil([] { return !Shown(); }));
    EXPECT_TRUE(News()->MissingParts().empty());
}

// With a web view: the banners turn in one open view, and the page's own
// "close:" closes the news page as its back button does.
TEST_F(PanelNewsTest, TheBannersTurnInOneViewAndThePagesCloseMessageClosesTheNews) {
    // The record is shared with the backend, so its loads and visibility can still be read at the
    // end, when the view itself is gone.
    auto record = std::make_shared<engine::RecordingWebViewBackend::Record>();
    // The platform has to be in place before ShowNews, as the view opened with the news page takes
    // its backend from it.
    engine::WebView::SetPlatform(engine::RecordingWebViewBackend::MakePlatform(record));
    Global().ShowNews(NewsData(game::eNewsType::Banner, {"https://news/1", "https://news/2"}));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    Run(2);
    EXPECT_TRUE(record->visible);
    Click(News()->btnNextPage);
    // Opening loads the first page and the click loads the second. Both land in the same record,
    // in that order.
    EXPECT_EQ(record->loads, (std::vector<std::string>{"https://news/1", "https://news/2"}));
    engine::WebView* view = game::QXPlugin::Instance()->WebViewInstance();
    ASSERT_NE(view, nullptr);
    // The downcast is unchecked and holds because the platform set above makes this backend.
    // Navigate plays the part of the page following a link to "close:".
    static_cast<engine::RecordingWebViewBackend*>(view->Backend())->Navigate("close:");
    EXPECT_TRUE(RunUntil([] { return !Shown(); })) << "the view's close runs the news page's back";
    EXPECT_FALSE(record->visible);
    EXPECT_EQ(game::QXPlugin::Instance()->WebViewInstance(), nullptr);
    // The platform is static state as well, so it is taken away again for the tests that follow.
    engine::WebView::ClearPlatform();
}

TEST_F(PanelNewsTest, ThreeBannersCountFromOneOfThreeAndNextStaysOnTheLast) {
    Global().ShowNews(NewsData(game::eNewsType::Banner, {"https://news/1", "https://news/2", "https://news/3"}));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    Run(2);
    PanelNews& news = *News();
    EXPECT_EQ(news.lbPageCount->Text(), "1/3");
    // A page button is hidden when there is nothing on its side: no back on page one, no next on
    // the last page.
    EXPECT_FALSE(news.btnBackPage->ActiveSelf());
    EXPECT_TRUE(news.btnNextPage->ActiveSelf());
    EXPECT_TRUE(news.groupBanner->ActiveSelf());
    Click(news.btnNextPage);
    Click(news.btnNextPage);
    EXPECT_EQ(news.lbPageCount->Text(), "3/3");
    EXPECT_FALSE(news.btnNextPage->ActiveSelf());
    EXPECT_TRUE(news.btnBackPage->ActiveSelf());
    // The next button is hidden by now, so the handler is called directly to reach the limit at
    // the last page.
    news.OnClickNextPage();
    // CurrentPage counts from zero while the label counts from one: index 2 is shown as "3/3".
    EXPECT_EQ(news.CurrentPage(), 2) << "next on the last page stays there";
    EXPECT_EQ(news.CurrentUrl(), "https://news/3");
    // Opening loads page one and the two clicks load pages two and three. The extra call stays on
    // page three but loads it again, hence the repeated last entry.
    EXPECT_EQ(news.LoadedUrls(), (std::vector<std::string>{"https://news/1", "https://news/2", "https://news/3", "https://news/3"}));
}

TEST_F(PanelNewsTest, ABannerEntryWithoutPagesReadsZeroOfZeroAndLoadsNothing) {
    Global().ShowNews(NewsData(game::eNewsType::Banner, {}));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    Run(2);
    PanelNews& news = *News();
    // The label is normally the index plus one, which would read "1/0" for an empty list. A count
    // of zero therefore needs its own case.
    EXPECT_EQ(news.lbPageCount->Text(), "0/0");
    EXPECT_FALSE(news.btnBackPage->ActiveSelf());
    EXPECT_FALSE(news.btnNextPage->ActiveSelf());
    EXPECT_TRUE(news.LoadedUrls().empty());
    EXPECT_EQ(PanelNews::PageCountText(0, 0), "0/0");
}

// The publisher's notice addresses are outside input: only https opens
// (a development build also takes the loopback host's http pages).
TEST_F(PanelNewsTest, OnlyHttpsPagesAreLoadedAndEveryRefusalIsLogged) {
    // The capture starts before ShowNews because the first address is already tried, and refused,
    // while the panel opens.
    testing_support::LogCapture log;
    Global().ShowNews(NewsData(game::eNewsType::Banner,
                               {"http://example.com/a", "javascript:alert(1)", "file:///etc/passwd", "https://ok/news"}));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    Run(2);
    PanelNews& news = *News();
    // Page 0 was tried on opening, and three steps reach pages 1 to 3. Of the four addresses three
    // are refused, one warning apiece, and the last is loaded.
    for (int page = 1; page < 4; ++page) news.OnClickNextPage();
    EXPECT_EQ(news.LoadedUrls(), std::vector<std::string>{"https://ok/news"});
    EXPECT_EQ(news.lbPageCount->Text(), "4/4") << "the counter and buttons work all the same";
    const auto warnings = log.Lines(engine::LogType::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("is not an https address") != std::string::npos; }),
              3);
    // An empty address has a warning of its own, so the log is read again after this call and
    // searched for the other text.
    news.LoadWebView("");
    const auto later = log.Lines(engine::LogType::Warning);
    EXPECT_TRUE(std::any_of(later.begin(), later.end(),
                            [](const std::string& line) { return line.find("url is NULL!!") != std::string::npos; }));
    // The scheme is matched without regard to case, and a host needs no dot.
    for (const char* url : {"https://a.example/x", "HTTPS://A/B"}) EXPECT_TRUE(game::WebViewAddress::IsAllowed(url)) << url;
    for (const char* url : {"", "https://", "http://example.com", "ftp://x", "http://127.0.0.1.evil.com/"})
        EXPECT_FALSE(game::WebViewAddress::IsAllowed(url)) << url;
#ifdef TACTICS_DEVELOPMENT
    EXPECT_TRUE(game::WebViewAddress::IsAllowed("http://127.0.0.1:8080/news"));
#else
    EXPECT_FALSE(game::WebViewAddress::IsAllowed("http://127.0.0.1:8080/news"));
#endif
}

TEST(WebViewAddress, AnAddressIsReadWholeNotByItsPrefix)
{
    using namespace std::string_literals;
    for (const std::string& url : {"https://a.example/x?y=1#z"s, "https://news:8443/"s, "https://[::1]:443/p"s,
                                   "https://user@a.example/"s, "https://a.example"s, "HTTPS://A.EXAMPLE/B"s,
                                   "https://a.example/" + std::string(game::WebViewAddress::MaxLength - 18, 'p')})
        EXPECT_TRUE(game::WebViewAddress::IsAllowed(url)) << url.substr(0, 60);
    for (const std::string& url :
         {"https://a.example/\r\nSet-Cookie: x"s, "https://a.example/\n"s, "https://a.example/x"s + '\0' + "y"s,
          "https://a.example/a b"s, "https://a.example/\x7F"s, "https://a.example/" + std::string(200 * 1024, 'p'),
          "https://a.example/" + std::string(game::WebViewAddress::MaxLength - 17, 'p'), "https:///path"s,
          "https://:443/"s, "https://a.example:/"s, "https://a.example:99999999/"s, "https://a_b!/"s, "https://[zz]/"s,
          "https://[::1/"s, "https://user@/"s, "javascript:x\nerror: [SceneLogin] forged line"s})
        EXPECT_FALSE(game::WebViewAddress::IsAllowed(url)) << engine::Log::EscapeControls(url.substr(0, 60));
}

TEST(WebViewAddress, ARefusedAddressIsLoggedOnOneLineWithItsControlsEscaped)
{
    testing_support::LogCapture log;
    EXPECT_FALSE(game::WebViewAddress::Accept("SceneLogin", "javascript:x\nerror: [SceneLogin] forged line"));
    const auto lines = log.Lines(engine::LogType::Warning);
    // One entry without a raw line feed: a real break would let the rest of the address read as a
    // separate error line from SceneLogin.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    // The doubled backslash in this literal stands for a backslash and an n in the log, the
    // escaped form of the line feed.
    EXPECT_NE(lines[0].find("javascript:x\\nerror: [SceneLogin] forged line"), std::string::npos) << lines[0];
    EXPECT_TRUE(log.Lines(engine::LogType::Error).empty());
    EXPECT_FALSE(game::WebViewAddress::Accept("SceneLogin", "https://a.example/" + std::string(200 * 1024, 'p')));
    EXPECT_LT(log.Lines(engine::LogType::Warning).back().size(), 400u) << "the log names a part of a long address";
}

TEST_F(PanelNewsTest, TheHideSwitchAtOneMinuteToMidnightStoresTheNextLocalMidnight) {
    // 23:59 local time of some day, whatever the machine's zone.
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from zero, so these fields mean 14 March 2027.
    local.tm_year = 2027 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 14;
    local.tm_hour = 23;
    local.tm_min = 59;
    // A negative value lets mktime work out whether daylight saving time applies.
    local.tm_isdst = -1;
    const double now = double(std::mktime(&local));
    game::VyrGlobal::SetDeviceClock([now] { return now; });
    Global().ShowNews(NewsData(game::eNewsType::Banner, {"https://news/1"}));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    Run(2);
    PanelNews& news = *News();
    EXPECT_FALSE(news.usDontShowBanner->Value());
    // The handler toggles: the first call stores the hour until which the banner stays away, the
    // second puts back 0.
    news.onClickDontShowBtn();
    EXPECT_TRUE(news.usDontShowBanner->Value());
    // From 23:59:00 midnight is 60 seconds off. The time is made an integer before the
    // multiplication, so the tick count is exact.
    EXPECT_EQ(game::ClientPrefs::BannerShowTime(), (static_cast<std::int64_t>(now) + 60) * PanelNews::TicksPerSecond)
        << "one minute later";
    news.onClickDontShowBtn();
    EXPECT_EQ(game::ClientPrefs::BannerShowTime(), 0);
}

TEST_F(PanelNewsTest, TheBannerPageAtTheDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // The renderer has to be attached before the frames run, or there would be no picture to read
    // back.
    renderer.Attach(engine);
    Global().ShowNews(NewsData(game::eNewsType::Banner, {"https://news/1", "https://news/2", "https://news/3"}));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    Run(3);
    // One click leads to "2/3", the middle page, which has a neighbour on both sides.
    Click(News()->btnNextPage);
    Run(3);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(), testing_support::testDataDir() / "ui" / "news_banner.png",
                                                 "news_banner");
    // The engine belongs to the fixture and outlives the renderer and device of this test, so it
    // must let go of them first.
    renderer.Detach();
}

TEST_F(PanelNewsTest, ClosingNewsThatIsNotOpenTouchesNoPanel) {
    Global().CloseNews();
    Run(3);
    // PanelIsExist asks for more than Shown() would: closing must not even load the panel.
    EXPECT_FALSE(PanelManager::Instance()->PanelIsExist(PanelNews::PanelName));
}

TEST_F(PanelNewsTest, TheDontShowSwitchKeepsTheBannerAwayUntilTheComingLocalMidnight) {
    // The half second checks that the stored time is a whole second whatever the clock's fraction.
    const double now = 1'800'000'000.5;
    game::VyrGlobal::SetDeviceClock([now] { return now; });
    PanelNews::SetDontShowToday(true);
    const std::int64_t ticks = game::ClientPrefs::BannerShowTime();
    ASSERT_EQ(ticks % 10'000'000, 0);
    const double midnight = static_cast<double>(ticks / 10'000'000);
    EXPECT_GT(midnight, now);
    // The bound is 25 hours, not 24, because a day on which the clocks go back is an hour longer.
    EXPECT_LE(midnight, now + 25 * 3600.0);
    const std::tm local = game::VyrGlobal::ToLocal(midnight);
    EXPECT_EQ(local.tm_hour, 0);
    EXPECT_EQ(local.tm_min, 0);
    EXPECT_EQ(local.tm_sec, 0);
    // A different day of the month shows that this is the coming midnight, not the one that began
    // today.
    EXPECT_NE(game::VyrGlobal::ToLocal(now).tm_mday, local.tm_mday);
    PanelNews::SetDontShowToday(false);
    EXPECT_EQ(game::ClientPrefs::BannerShowTime(), 0);
}

TEST_F(PanelNewsTest, TheStandardFlowsAreTheMessageBoxCases) {
    // Reward type 0 is nothing to ask about; gold asks a question.
    game::RoutinePtr none = Global().coRewardNotEnough(0);
    // Even with nothing to ask, the caller gets a routine it can queue without a check for null.
    ASSERT_TRUE(none);
    PanelManager::Instance()->CoroutineWorker() + none;
    Run(5);
    EXPECT_TRUE(Global().isMsgboxEmpty());
    PanelManager::Instance()->CoroutineWorker() + Global().coGoldNotEnough();
    ASSERT_TRUE(RunUntilAsking());
    ASSERT_TRUE(Box()->_yesnoPageTitle);
    // The expected title comes from the game's own string table, so a change of wording does not
    // break the test.
    EXPECT_EQ(Box()->_yesnoPageTitle->Text(), game::GameData::GetCommonString(35));
}

} // namespace
} // namespace panel_testing
