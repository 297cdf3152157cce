// The panel side of the global scene's news and standard boxes.

#include "MsgboxTestWorld.h"

#include "core/ClientPrefs.h"
#include "engine/ui/UILabel.h"
#include "scenes/VyrGlobal.h"
#include "ui/framework/PanelNews.h"

#include <gtest/gtest.h>

namespace panel_testing {
namespace {

using game::NewsData;
using game::PanelManager;
using game::PanelNews;

// Reads the news panel through the manager each time instead of keeping a pointer, as the panel
// does not exist until news is first requested.
class PanelNewsTest : public MsgboxTestWorld {
protected:
    // The clock is global and one test sets its own, so it is given back here even when that test
    // fails half way.
    ~PanelNewsTest() override { game::VyrGlobal::SetDeviceClock(nullptr); }
    static PanelNews* News() { return PanelManager::Instance()->GetPanel<PanelNews>(PanelNews::PanelName); }
    static bool Shown() { return PanelManager::Instance()->PanelIsActive(PanelNews::PanelName); }
};

// Opening and closing take some frames, so each request is followed by RunUntil rather than an
// immediate check. The news is closed once through the global scene and once by the panel's own
// button.
TEST_F(PanelNewsTest, NewsOpensWithItsPagesOnceAndClosesAgain) {
    Global().ShowNews(NewsData(game::eNewsType::Banner, {"https://news/1", "https://news/2"}));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    EXPECT_EQ(News()->Shown().type, game::eNewsType::Banner);
    EXPECT_EQ(News()->Shown().urls, (std::vector<std::string>{"https://news/1", "https://news/2"}));
    EXPECT_EQ(News()->pages->Text(), "https://news/1\nhttps://news/2");
    // Active already: another request does not replace the pages shown.
    Global().ShowNews(std::string("https://other"));
    Run(5);
    EXPECT_EQ(News()->Shown().urls.size(), 2u);
    Global().CloseNews();
    ASSERT_TRUE(RunUntil([] { return !Shown(); }));
    // A single address opens as a web page.
    Global().ShowNews(std::string("https://other"));
    ASSERT_TRUE(RunUntil([] { return Shown(); }));
    EXPECT_EQ(News()->Shown().type, game::eNewsType::WebView);
    EXPECT_EQ(News()->Shown().urls, (std::vector<std::string>{"https://other"}));
    Click(News()->btnClose);
    EXPECT_TRUE(RunUntil([] { return !Shown(); }));
    // The panel can still be fetched after it has closed: closing makes it inactive but does not
    // remove it from the manager.
    EXPECT_TRUE(News()->MissingParts().empty());
}

// Asks whether the panel exists, not whether it is active, so closing must not create it just to
// hide it.
TEST_F(PanelNewsTest, ClosingNewsThatIsNotOpenTouchesNoPanel) {
    Global().CloseNews();
    Run(3);
    EXPECT_FALSE(PanelManager::Instance()->PanelIsExist(PanelNews::PanelName));
}

TEST_F(PanelNewsTest, TheDontShowSwitchKeepsTheBannerAwayUntilTheComingLocalMidnight) {
    // The half second shows that the stored time is a whole second of its own and not the current
    // time plus a fixed span.
    const double now = 1'800'000'000.5;
    game::VyrGlobal::SetDeviceClock([now] { return now; });
    PanelNews::SetDontShowToday(true);
    const std::int64_t ticks = game::ClientPrefs::BannerShowTime();
    // The time is stored in ticks of 100 ns, so 10,000,000 make a second and a remainder would
    // mean a fraction of one.
    ASSERT_EQ(ticks % 10'000'000, 0);
    const double midnight = static_cast<double>(ticks / 10'000'000);
    EXPECT_GT(midnight, now);
    // 25 hours rather than 24, because a local day on which the clocks go back is an hour longer.
    EXPECT_LE(midnight, now + 25 * 3600.0);
    const std::tm local = game::VyrGlobal::ToLocal(midnight);
    EXPECT_EQ(local.tm_hour, 0);
    EXPECT_EQ(local.tm_min, 0);
    EXPECT_EQ(local.tm_sec, 0);
    // Midnight must belong to the next local day; the start of the current day would already be
    // past.
    EXPECT_NE(game::VyrGlobal::ToLocal(now).tm_mday, local.tm_mday);
    PanelNews::SetDontShowToday(false);
    // Switching it off stores 0, so no earlier midnight stays behind to hold the banner back.
    EXPECT_EQ(game::ClientPrefs::BannerShowTime(), 0);
}

TEST_F(PanelNewsTest, TheStandardFlowsAreTheMessageBoxCases) {
    // Reward type 0 is nothing to ask about; gold asks a question.
    game::RoutinePtr none = Global().coRewardNotEnough(0);
    // Even with nothing to ask the call returns a routine, so callers can start it without a null
    // check.
    ASSERT_TRUE(none);
    PanelManager::Instance()->CoroutineWorker() + none;
    Run(5);
    // The queue must be empty before gold is asked about, or the box found next could belong to
    // the first routine.
    EXPECT_TRUE(Global().isMsgboxEmpty());
    PanelManager::Instance()->CoroutineWorker() + Global().coGoldNotEnough();
    ASSERT_TRUE(RunUntilAsking());
    ASSERT_TRUE(Box()->_yesnoPageTitle);
    EXPECT_EQ(Box()->_yesnoPageTitle->Text(), game::GameData::GetCommonString(35));
}

} // namespace
} // namespace panel_testing
