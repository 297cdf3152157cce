// The lobby's minor pages at their design size, drawn headless against their
// reference pictures: the web view page (its view over the recording
// platform, which shows no page of its own), the journey page, the
// game-hall VIP page, and the frame's guide tip hanging on the home page.

#include "ui/lobby/frame/PanelFrameScreen.h"
#include "ui/lobby/frame/PanelJourney.h"
#include "ui/lobby/frame/PanelWebView.h"
#include "ui/lobby/frame/PanelWyvip.h"
#include "ui/lobby/home/HeroScroll.h"
#include "ui/lobby/home/PanelLobbyScreen.h"

#include "ui/lobby/scene/LobbyScreenWorld.h"

#include "core/ClientPrefs.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UIWidget.h"
#include "engine/web/WebView.h"
#include "player/social/ManagerActivity.h"
#include "player/social/ManagerNotice.h"
#include "player/social/SingleActivity.h"
#include "scenes/QXPlugin.h"
#include "ui/lobby/scene/SubSceneHome.h"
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
        ASSERT_TRUE(UntilTheFrameHasComeIn());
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

// The home page as its own reference shows it (every hero bought, the menus
// settled), with the guide tip hanging under the banner.
class LobbyFrameTipReferenceTest : public LobbyScreenWorld {
protected:
    void SetUp() override {
        HomePicturePlayer();
        ClientPrefs::SetGuideTitleActive(true);
        auto guide = std::make_shared<SingleActivity>(ManagerActivity::ACTIVITY_DEFINE_TUTORIAL_ONE);
        guide->Title = "Win your first duel";
        guide->ThenType = SingleActivity::THENTYPE_REWARD;
        guide->Thenv1 = 7;  // coins
        guide->Thenv3 = 300;
        ManagerActivity::Instance().Clear();
        ManagerActivity::Instance().AddItem(guide);
        OpenScreen();
        if (HasFatalFailure()) return;
        EnterLobby();
        // The picture is of the tip: no notice runs along the banner's marquee.
        ManagerNotice& notices = ManagerNotice::Instance();
        notices.FreqNoticeQueue.clear();
        notices.ServerNoticeQueue.clear();
        notices.PlayerNoticeQueue.clear();
        page = Panels().GetPanel<PanelLobbyScreen>(PanelLobby::PanelName);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(RunUntil([this] { return page->GetWorker().isDone() && !page->HeroScroller->IsSwipeing(); }, 600));
    }
    void TearDown() override {
        LobbyScreenWorld::TearDown();
        ManagerActivity::Instance().Clear();
    }
    PanelLobbyScreen* page = nullptr;
};

TEST_F(LobbyFrameTipReferenceTest, TheGuideTipHangsUnderTheBannerWithItsTitleAndRewardAndMatchesItsReference) {
    auto* frame = Panels().GetPanel<PanelFrameScreen>(PanelFrame::PanelName);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(RunUntil([frame] { return frame->IsTipReady(); }, 150));
    // The drop, its shake and the first drop's effect are over.
    Run(60);
    ASSERT_TRUE(frame->tipBox->GetCurrentAnimatorStateInfo(0).IsName("visible"));
    testing_support::ExpectMatchesReference(device->ReadPixels(), "lobby_frame_tip");
}

} // namespace
} // namespace game
