// The lobby's minor pages at their design size, drawn headless against their
// reference pictures: the web view page (its view over the recording
// platform, which shows no page of its own), the journey page and the
// game-hall VIP page.

#include "ui/lobby/frame/PanelJourney.h"
#include "ui/lobby/frame/PanelWebView.h"
#include "ui/lobby/frame/PanelWyvip.h"

#include "scenes/lobby/LobbyScreenWorld.h"

#include "engine/ui/UIWidget.h"
#include "engine/web/WebView.h"
#include "scenes/QXPlugin.h"
#include "support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using lobby_testing::LobbyScreenWorld;

class LobbyMinorPagesReferenceTest : public LobbyScreenWorld {
protected:
    void SetUp() override {
        ReturningPlayer();
        OpenScreen();
        if (HasFatalFailure()) return;
        EnterLobby();
    }
    void TearDown() override {
        LobbyScreenWorld::TearDown();
        engine::WebView::ClearPlatform();
    }
    void Show(const char* name, std::any value = {}) {
        lobby->ShowPanel(name, std::move(value));
        ASSERT_TRUE(RunUntil([&] { return Active(name); }));
        Run(45);
    }
};

TEST_F(LobbyMinorPagesReferenceTest, TheWebViewPageSitsItsViewOverItsWidgetAndMatchesItsReference) {
    auto record = std::make_shared<engine::RecordingWebViewBackend::Record>();
    engine::WebView::SetPlatform(engine::RecordingWebViewBackend::MakePlatform(record));
    Show(PanelWebView::PanelName, std::string("https://example.com/news"));
    EXPECT_EQ(record->loads, std::vector<std::string>{"https://example.com/news"});
    ASSERT_FALSE(record->frames.empty());
    EXPECT_TRUE(record->visible);
    // The view covers the page's web view widget, on the 720 x 1280 screen.
    auto* page = Panels().GetPanel<PanelWebView>(PanelWebView::PanelName);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->wgWebView);
    const engine::EdgeInsets insets = QXPlugin::GetInsetViewSize(*page->wgWebView);
    EXPECT_EQ(record->frames.back(), engine::WebView::FrameFor(insets, {720, 1280}, {720, 1280}));
    EXPECT_FALSE(record->frames.back().Empty());
    EXPECT_LT(record->frames.back().height, 1280.0f) << "inside the page, not over the whole screen";
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_webview");
    page->OnBack();
    EXPECT_FALSE(record->visible) << "the back button closes the view";
}

TEST_F(LobbyMinorPagesReferenceTest, TheJourneyPageMatchesItsReference) {
    Show(PanelJourney::PanelName);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_journey");
}

TEST_F(LobbyMinorPagesReferenceTest, TheGameHallVipPageMatchesItsReference) {
    Show(PanelWyvip::PanelName);
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_wyvip");
}

} // namespace
} // namespace game
