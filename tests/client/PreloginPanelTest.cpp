// The start-up panel of the booted client: the download's progress and the
// question before a large one, and the tap that retries an aborted update.
#include "client/BootedClientTest.h"
#include "client/ClientPublisher.h"

#include "assets/QxAssetManager.h"
#include "design/GameDataInternal.h"
#include "devserver/DevContentServer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QxConfigAsset.h"
#include "scenes/SceneController.h"
#include "scenes/ScenePrelogin.h"
#include "scenes/VyrGlobal.h"
#include "support/TestSupport.h"
#include "ui/framework/PanelInit.h"
#include "ui/framework/PanelManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using game::GameDataInternal;
using game::PanelInit;
using game::QxAssetManager;

TEST(PanelInitTest, ProgressIsInWholeThousandthsAndSizesInMegabytes) {
    struct Case {
        std::int64_t received, total;
        double progress;
    };
    for (const Case& c : {Case{0, 0, 0.0}, Case{5, 0, 0.0}, Case{1, 3, 0.333}, Case{1, 1000, 0.001},
                          Case{1999, 1000000, 0.001}, Case{2, 3, 0.666}, Case{999999, 1000000, 0.999},
                          Case{10, 10, 1.0}, Case{104857600, 104857600, 1.0}}) {
        SCOPED_TRACE(std::to_string(c.received) + " of " + std::to_string(c.total));
        EXPECT_DOUBLE_EQ(PanelInit::Progress(c.received, c.total), c.progress);
    }
    EXPECT_EQ(PanelInit::SizeText(0), "0.0 MB");
    EXPECT_EQ(PanelInit::SizeText(1572864), "1.5 MB");
    EXPECT_EQ(PanelInit::SizeText(104857600), "100.0 MB");
}

class PreloginPanelTest : public testing_support::BootedClientTest {
protected:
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

    void Notice(const std::string& text) {
        std::filesystem::create_directories(content.path() / "android");
        std::ofstream(content.path() / "android/update.txt", std::ios::binary) << text;
    }
    static game::ScenePrelogin* Prelogin() {
        return dynamic_cast<game::ScenePrelogin*>(game::SceneController::Instance()->CurScene());
    }
    static PanelInit* Panel() {
        return game::PanelManager::Instance()->GetPanel<PanelInit>(game::ScenePrelogin::PanelName);
    }
    static std::string Status() { return Panel()->status->Text(); }
    static bool Shows(int id) { return Panel() && Status() == GameDataInternal::GetSystemString(id); }
    static void Click(engine::GameObject* object) {
        engine::UICamera::Notify(object, [](engine::UIEventHandler& handler) { handler.OnClick(); });
    }

    testing_support::TempDir content;
    devserver::DevContentServer server;
    testing_support::ClientPublisher publisher;
};

TEST_F(PreloginPanelTest, ItShowsTheProgressOfADownloadAndAsksBeforeOneHundredMebibytes) {
    // No notice: the scene stops at string 4; the counters are then the test's.
    ASSERT_TRUE(RunUntil([] { return Shows(4); }, 600));
    PanelInit* panel = Panel();
    EXPECT_FALSE(panel->progress->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->confirm->ActiveSelf());
    EXPECT_EQ(panel->confirmText->Text(), GameDataInternal::GetSystemString(12));
    EXPECT_EQ(panel->confirmYesLabel->Text(), GameDataInternal::GetSystemString(1));
    EXPECT_EQ(panel->confirmNoLabel->Text(), GameDataInternal::GetSystemString(2));

    QxAssetManager& assets = *QxAssetManager::Instance();
    assets.timesDownloading = 7;
    assets.bytesDownloading = 4 * 1048576;
    assets.bytesDownloaded = 1048576;
    engine.Frame(FrameSeconds);
    EXPECT_EQ(Status(), GameDataInternal::GetSystemString(6, 0.25, "1.0 MB", "4.0 MB"));
    EXPECT_TRUE(panel->progress->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(panel->progress->Value(), 0.25f);

    // No download runs: one byte short of the limit asks nothing, the limit asks.
    assets.timesDownloading = 0;
    assets.forceDownload = false;
    assets.bytesDownloading = QxAssetManager::FORCE_DOWNLOAD_SIZE - 1;
    engine.Frame(FrameSeconds);
    EXPECT_FALSE(panel->confirm->ActiveSelf());
    EXPECT_TRUE(panel->status->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->progress->GetGameObject().ActiveSelf());
    assets.bytesDownloading = QxAssetManager::FORCE_DOWNLOAD_SIZE;
    engine.Frame(FrameSeconds);
    EXPECT_TRUE(panel->confirm->ActiveSelf());
    EXPECT_FALSE(panel->status->GetGameObject().ActiveSelf());

    Click(panel->confirmYes.Get());
    EXPECT_TRUE(assets.forceDownload);
    engine.Frame(FrameSeconds);
    EXPECT_FALSE(panel->confirm->ActiveSelf());
    EXPECT_TRUE(panel->status->GetGameObject().ActiveSelf());
    assets.bytesDownloading = 0;

    // The second button quits the application.
    assets.forceDownload = false;
    assets.bytesDownloading = QxAssetManager::FORCE_DOWNLOAD_SIZE;
    engine.Frame(FrameSeconds);
    ASSERT_TRUE(panel->confirm->ActiveSelf());
    Click(panel->confirmNo.Get());
    EXPECT_TRUE(engine.IsQuitRequested());
    assets.bytesDownloading = 0;
}

TEST_F(PreloginPanelTest, ATapOnTheStatusRetriesAnUpdateThatStoppedAfterItsRestarts) {
    QxAssetManager::Instance()->DeleteAssets();
    // This build's line names patch 5, whose index the server does not have
    // (the build number is the set-up asset's, which the init scene applies).
    game::QxConfigAsset::PlayerSetupResource();
    Notice(std::to_string(game::VyrGlobal::buildNumber) + "\t5\n");
    const std::string index = "/android/5/00000000000000000000000000000000";
    ASSERT_TRUE(RunUntil([] { return Prelogin() && Prelogin()->checkingTimes() == 4; }, 20000))
        << server.TotalGets() << " GETs";
    ASSERT_TRUE(RunUntil([] { return Shows(4); }, 600));
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(server.GetCount(index), 4) << "the first try and three restarts";

    Click(&Panel()->status->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return server.GetCount(index) == 5; }, 20000));
    ASSERT_TRUE(RunUntil([] { return Prelogin()->isDownloadAborted(); }, 600));
    RunUntil([] { return false; }, 20);
    EXPECT_TRUE(Shows(4));
    EXPECT_EQ(server.GetCount(index), 5) << "no restart by itself after a tap";
}

} // namespace
