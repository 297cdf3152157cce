// The start-up panel of the booted client: the download's progress and the
// question before a large one, and the tap that retries an aborted update.
#include "client/BootedClientTest.h"
#include "client/ClientPublisher.h"

#include "assets/QxAssetManager.h"
#include "design/GameDataInternal.h"
#include "devserver/DevContentServer.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QxConfigAsset.h"
#include "scenes/SceneController.h"
#include "scenes/ScenePrelogin.h"
#include "scenes/VyrGlobal.h"
#include "support/TestSupport.h"
#include "panels/PanelInit.h"
#include "panels/PanelManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using game::GameDataInternal;
using game::PanelInit;
using game::QxAssetManager;

// The helpers are called on the class without a panel, so rounding and unit choice are checked
// apart from any drawing. The trace at the top of the loops names the failing case.
TEST(PanelInitTest, ProgressIsInWholeThousandthsAndSizesInTheUnitOfTheTotal) {
    struct Case {
        std::int64_t received, total, permille;
    };
    // Thousandths are cut, not rounded: 1999 of 1000000 is 1.999 and gives 1, and 2 of 3 gives
    // 666. A total of 0 gives 0 even with 5 received, so nothing divides by zero, and 7 of 5 is
    // held at 1000.
    for (const Case& c : {Case{0, 0, 0}, Case{5, 0, 0}, Case{1, 3, 333}, Case{1, 1000, 1}, Case{1999, 1000000, 1},
                          Case{2, 3, 666}, Case{999999, 1000000, 999}, Case{10, 10, 1000},
                          Case{104857600, 104857600, 1000}, Case{7, 5, 1000}}) {
        SCOPED_TRACE(std::to_string(c.received) + " of " + std::to_string(c.total));
        EXPECT_EQ(PanelInit::Permille(c.received, c.total), c.permille);
    }
    struct Size {
        std::int64_t total;
        int level;
        const char* text;
    };
    // Units of 1024, one decimal cut off; the level goes by the total.
    for (const Size& c : {Size{0, 0, "0 B"}, Size{999, 0, "999 B"}, Size{1000, 1, "0.9 KB"},
                          Size{1023999, 1, "999.9 KB"}, Size{1024000, 2, "0.9 MB"}, Size{1572864, 2, "1.5 MB"},
                          Size{104857600, 2, "100.0 MB"}}) {
        SCOPED_TRACE(c.total);
        // The unit steps up at 1000 of the smaller one, not at 1024, which keeps the number to
        // three digits before the point. So 999 stays "999 B", while 1000 / 1024 = 0.97 is cut to
        // "0.9 KB".
        EXPECT_EQ(PanelInit::SizeLevel(c.total), c.level);
        EXPECT_EQ(PanelInit::SizeText(c.total, c.level), c.text);
    }
    // Both sizes of one text take the total's unit.
    EXPECT_EQ(PanelInit::SizeText(1536, PanelInit::SizeLevel(2000000)), "0.0 MB");
}

class PreloginPanelTest : public testing_support::BootedClientTest {
protected:
    // A failed start is recorded with its error text but does not end construction, because
    // gtest's fatal assertions cannot be used in a constructor.
    PreloginPanelTest() : server(content.path()) {
        std::string error;
        EXPECT_TRUE(server.Start(error)) << error;
        game::QXOrvoGamePlugin::SetContentUrl(server.BaseUrl());
    }
    ~PreloginPanelTest() override {
        server.Stop();
    }

    // Real time passes between frames: the content server answers on its own thread.
    void AfterFrame() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

    // Replaces the notice in the directory the server is built on. Binary mode keeps the "\n" as
    // one byte on any platform, and the temporary stream closes at the end of its statement, so
    // the file is complete on return.
    void Notice(const std::string& text) {
        std::filesystem::create_directories(content.path() / "android");
        std::ofstream(content.path() / "android/update.txt", std::ios::binary) << text;
    }
    // Null while another kind of scene is current, so a wait that may begin before the prelogin
    // scene has to test the result first.
    static game::ScenePrelogin* Prelogin() {
        return dynamic_cast<game::ScenePrelogin*>(game::SceneController::Instance()->CurScene());
    }
    static PanelInit* Panel() {
        return game::PanelManager::Instance()->GetPanel<PanelInit>(game::ScenePrelogin::PanelName);
    }
    static std::string Status() { return Panel()->lbTip->Text(); }
    // Status() dereferences the panel, so the null test has to stay on the left of the &&.
    static bool Shows(int id) { return Panel() && Status() == GameDataInternal::GetSystemString(id); }
    // Hands OnClick to the object by reference, with no screen position involved, so these tests
    // do not depend on where a button is drawn.
    static void Click(engine::GameObject* object) {
        engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }

    // Must stay declared before the server: members are built in this order and destroyed in
    // reverse, so the directory exists for as long as the server object does.
    testing_support::TempDir content;
    devserver::DevContentServer server;
    testing_support::ClientPublisher publisher;
};

TEST_F(PreloginPanelTest, ItShowsTheProgressOfADownloadAndAsksBeforeOneHundredMebibytes) {
    // No notice: the scene stops at string 4; the counters are then the test's.
    ASSERT_TRUE(RunUntil([] { return Shows(4); }, 600));
    PanelInit* panel = Panel();
    // Fatal on purpose, as the lines below dereference the panel's parts without testing them.
    ASSERT_TRUE(panel->MissingParts().empty());
    EXPECT_FALSE(panel->loadingBorder->ActiveSelf());
    EXPECT_FALSE(panel->comfirmMsgbox->ActiveSelf());
    EXPECT_EQ(panel->comfirmText->Text(), GameDataInternal::GetSystemString(12));
    EXPECT_EQ(panel->comfirmBtn[0]->GetComponentInChildren<engine::UILabel>(true)->Text(),
              GameDataInternal::GetSystemString(1));
    EXPECT_EQ(panel->comfirmBtn[1]->GetComponentInChildren<engine::UILabel>(true)->Text(),
              GameDataInternal::GetSystemString(2));

    QxAssetManager& assets = *QxAssetManager::Instance();
    // A count other than zero puts the panel into its progress display; the 7 itself does not
    // appear in the expected text. 1048576 of 4194304 is 250 thousandths, shown as 0.25.
    assets.timesDownloading = 7;
    assets.bytesDownloading = 4 * 1048576;
    assets.bytesDownloaded = 1048576;
    engine.Frame(FrameSeconds);
    EXPECT_EQ(Status(), GameDataInternal::GetSystemString(6, 0.25f, "1.0 MB", "4.0 MB"));
    EXPECT_TRUE(panel->loadingBorder->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->loadingFill[0]->FillAmount(), 0.25f);

    // No download runs: one byte short of the limit asks nothing, the limit asks.
    assets.timesDownloading = 0;
    assets.forceDownload = false;
    assets.bytesDownloading = QxAssetManager::FORCE_DOWNLOAD_SIZE - 1;
    engine.Frame(FrameSeconds);
    EXPECT_FALSE(panel->comfirmMsgbox->ActiveSelf());
    EXPECT_TRUE(panel->lbTip->GetGameObject().ActiveSelf());
    // bytesDownloaded still holds 1048576 from the step above, so the question goes by the whole
    // size and not by what is left to fetch.
    assets.bytesDownloading = QxAssetManager::FORCE_DOWNLOAD_SIZE;
    engine.Frame(FrameSeconds);
    EXPECT_TRUE(panel->comfirmMsgbox->ActiveSelf());
    EXPECT_FALSE(panel->lbTip->GetGameObject().ActiveSelf());

    Click(panel->comfirmBtn[0].Get());
    EXPECT_TRUE(assets.forceDownload);
    // The click changes just the flag; the box closes when the panel next updates. The size is
    // still at the limit here, so it is the flag that silences the question.
    engine.Frame(FrameSeconds);
    EXPECT_FALSE(panel->comfirmMsgbox->ActiveSelf());
    EXPECT_TRUE(panel->lbTip->GetGameObject().ActiveSelf());
    assets.bytesDownloading = 0;

    // The second button quits the application.
    assets.forceDownload = false;
    assets.bytesDownloading = QxAssetManager::FORCE_DOWNLOAD_SIZE;
    engine.Frame(FrameSeconds);
    ASSERT_TRUE(panel->comfirmMsgbox->ActiveSelf());
    Click(panel->comfirmBtn[1].Get());
    EXPECT_TRUE(engine.IsQuitRequested());
    assets.bytesDownloading = 0;
}

TEST_F(PreloginPanelTest, TheBarMovesOnWholePercentsFromItsResetAndStopsOnlyItsOwnTweens) {
    ASSERT_TRUE(RunUntil([] { return Shows(4); }, 600));
    PanelInit* panel = Panel();
    engine::Transform& head = panel->loadingFillPoint->GetTransform();
    // Somewhere else in the client a tween runs; the bar must leave it alone.
    float other = 0.0f;
    engine::TweenManager::Default().To(0.0f, 1.0f, 10.0f, [&other](float v) { other = v; });

    QxAssetManager& assets = *QxAssetManager::Instance();
    assets.timesDownloading = 1;
    assets.bytesDownloading = 2000000;
    // 1536 of 2000000 is below one thousandth, so the ratio reads 0.0, and both sizes use the
    // total's unit: 0.001 MB is cut to "0.0 MB" and 1.907 MB to "1.9 MB".
    assets.bytesDownloaded = 1536;
    engine.Frame(FrameSeconds);
    // The first drawn percent resets the bar: the head starts at -280, 6 wide.
    EXPECT_EQ(Status(), GameDataInternal::GetSystemString(6, 0.0f, "0.0 MB", "1.9 MB"));
    EXPECT_FLOAT_EQ(head.LocalPosition().x, PanelInit::HeadStartX);
    EXPECT_FLOAT_EQ(head.LocalScale().x, PanelInit::HeadStartScaleX);

    assets.bytesDownloaded = 1000000;
    engine.Frame(FrameSeconds);
    // The fill takes its new value in the same frame, while the head needs the six further frames
    // below to get there.
    EXPECT_FLOAT_EQ(panel->loadingFill[0]->FillAmount(), 0.5f);
    for (int i = 0; i < 6; ++i) engine.Frame(FrameSeconds);
    // 0.1 s on: at lerp(-280, 280, 0.5) and clamp(0.5 x 6, 0, 1).
    EXPECT_NEAR(head.LocalPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(head.LocalScale().x, 1.0f, 0.001f);

    // A change inside the same whole percent writes the text but leaves the bar.
    assets.bytesDownloaded = 1000900;
    // 1000900 of 2000000 is 500.45 thousandths, cut to 500, so the text keeps 0.5. A fill set from
    // the raw ratio would be 0.50045 and fail the comparison below.
    engine.Frame(FrameSeconds);
    EXPECT_EQ(Status(), GameDataInternal::GetSystemString(6, 0.5f, "0.9 MB", "1.9 MB"));
    EXPECT_FLOAT_EQ(panel->loadingFill[0]->FillAmount(), 0.5f);
    assets.bytesDownloaded = 1200000;
    engine.Frame(FrameSeconds);
    EXPECT_FLOAT_EQ(panel->loadingFill[0]->FillAmount(), 0.6f);
    for (int i = 0; i < 6; ++i) engine.Frame(FrameSeconds);
    // At 60 percent the head is at -280 + 560 x 0.6 = 56.
    EXPECT_NEAR(head.LocalPosition().x, 56.0f, 0.01f);
    // Above 0 shows the tween was not stopped before it moved, and below 1 that it was not rushed
    // to its end: the frames run here cover far less than its 10 seconds.
    EXPECT_GT(other, 0.0f) << "the other tween still runs";
    EXPECT_LT(other, 1.0f);
    assets.timesDownloading = 0;
    assets.bytesDownloading = 0;
    assets.bytesDownloaded = 0;
}

TEST_F(PreloginPanelTest, ATapOnTheStatusRetriesAnUpdateThatStoppedAfterItsRestarts) {
    QxAssetManager::Instance()->DeleteAssets();
    // This build's line names patch 5, whose index the server does not have
    // (the build number is the set-up asset's, which the init scene applies).
    game::QxConfigAsset::PlayerSetupResource();
    // The fields are the build number, a tab and the patch number. The notice has to be in place
    // before the frames below run, since the client's check reads it from the server.
    Notice(std::to_string(game::VyrGlobal::buildNumber) + "\t5\n");
    // The server counts requests for a path even when it has no such file, which is what lets the
    // test count failed tries.
    const std::string index = "/android/5/00000000000000000000000000000000";
    ASSERT_TRUE(RunUntil([] { return Prelogin() && Prelogin()->checkingTimes() == 4; }, 20000))
        << server.TotalGets() << " GETs";
    ASSERT_TRUE(RunUntil([] { return Shows(4); }, 600));
    // The condition is never true, so this runs out its whole limit and gives an unwanted fifth
    // request time to arrive before the count is taken.
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(server.GetCount(index), 4) << "the first try and three restarts";

    Click(&Panel()->lbTip->GetGameObject());
    // The count goes from 4 to 5, so the tap itself causes a new request. The wait for the abort
    // comes after it, because the request is counted before its failure has reached the scene.
    ASSERT_TRUE(RunUntil([&] { return server.GetCount(index) == 5; }, 20000));
    ASSERT_TRUE(RunUntil([] { return Prelogin()->isDownloadAborted(); }, 600));
    // Without these extra frames a late automatic restart would go unnoticed by the last count.
    RunUntil([] { return false; }, 20);
    EXPECT_TRUE(Shows(4));
    EXPECT_EQ(server.GetCount(index), 5) << "no restart by itself after a tap";
}

} // namespace
