// The lobby's minor pages: the web view page's addresses, the game-hall VIP
// page's back button and the journey page's way back.

#include "ui/lobby/frame/PanelJourney.h"
#include "ui/lobby/frame/PanelWebView.h"
#include "ui/lobby/frame/PanelWyvip.h"

#include "ui/lobby/scene/LobbyTestWorld.h"

#include "engine/core/GameObject.h"
#include "scenes/VyrGlobal.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using lobby_testing::LobbyTestWorld;

// Opens the web view, VIP and journey pages in a running lobby and leaves them by their back
// buttons or back handler. Show sends the panel request with its optional value, waits for the
// panel to become active and hands back the typed page for the test to inspect. Closing and
// changing sub-scene take effect over later frames, so the tests wait for them with RunUntil
// instead of checking at once.
class LobbyMinorPagesTest : public LobbyTestWorld {
protected:
    void SetUp() override {
        ReturningPlayer();
        EnterLobby();
    }
    // A function that returns a value cannot use the ASSERT macros, so a panel that fails to open
    // is only recorded here and the test goes on.
    template <class T>
    T* Show(const char* name, std::any value = {}) {
        lobby->ShowPanel(name, std::move(value));
        EXPECT_TRUE(RunUntil([&] { return Active(name); }));
        return Panels().GetPanel<T>(name);
    }
    // Calls the listener's click handler directly, so no pointer position or hit test is involved.
    static void Click(const engine::Ref<engine::GameObject>& object) { QxEventListener::Get(*object)->OnClick(); }
};

TEST_F(LobbyMinorPagesTest, TheWebViewPageTakesAStringAndLoadsOnlyHttpsAddresses) {
    // The address is a static shared by the whole process, so it is put back right after the
    // check.
    const std::string before = VyrGlobal::patchServerUrl;
    VyrGlobal::patchServerUrl = "https://content.example/";
    EXPECT_EQ(PanelWebView::DefaultUrl(), "https://content.example/whatsnew.html");
    VyrGlobal::patchServerUrl = before;

    auto* page = Show<PanelWebView>(PanelWebView::PanelName, std::string("https://example.com/news"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(PanelFrame::bannerTopActive());
    EXPECT_EQ(page->LoadedUrls(), std::vector<std::string>{"https://example.com/news"});
    // The page is closed and given a short run before each new Show, so that the wait for an
    // active panel cannot be met by the previous opening.
    Panels().SetPanelActive(PanelWebView::PanelName, false);
    Run(2);
    // The value is an int where the page takes a string, so the address from the first opening
    // stays.
    page = Show<PanelWebView>(PanelWebView::PanelName, 7);
    EXPECT_EQ(page->Url(), "https://example.com/news") << "a value that is no address is refused";
    Panels().SetPanelActive(PanelWebView::PanelName, false);
    Run(2);
    page = Show<PanelWebView>(PanelWebView::PanelName, std::string("http://example.com/plain"));
    // The first opening loaded one address, so the two later ones add one between them: the
    // reopening with 7 counts, the plain http address does not.
    EXPECT_EQ(page->LoadedUrls().size(), 2u) << "plain http is not loaded";
    Click(page->btnBack);
    EXPECT_TRUE(RunUntil([this] { return !Active(PanelWebView::PanelName); }));
}

TEST_F(LobbyMinorPagesTest, TheVipPageBackClosesItAndClearsTheHomePagesFlag) {
    // Set by hand so that the click has something to clear. The flag is checked with no frame in
    // between, so the handler must clear it at once, while the closing may take longer.
    PanelLobby::isOpenWyvip = true;
    auto* page = Show<PanelWyvip>(PanelWyvip::PanelName);
    ASSERT_NE(page, nullptr);
    Run(2);
    Click(page->btnBack);
    EXPECT_FALSE(PanelLobby::isOpenWyvip);
    EXPECT_TRUE(RunUntil([this] { return !Active(PanelWyvip::PanelName); }));
}

TEST_F(LobbyMinorPagesTest, TheJourneyPageGoesBackToTheRememberedPageOrHome) {
    auto* page = Show<PanelJourney>(PanelJourney::PanelName);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(PanelFrame::bannerTopActive());
    // Leaving for another sub-scene first makes the later return to home visible.
    lobby->SwitchSubScene("weapon", {}, false, true);
    ASSERT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "weapon"; }));
    page->OnBack();
    EXPECT_TRUE(RunUntil([this] { return lobby->SubSceneName() == "home"; }));
}

} // namespace
} // namespace game
