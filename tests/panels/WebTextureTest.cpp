/*
 * Downloads pictures into a texture widget from a content server on the same machine and checks
 * what the widget shows afterwards. The fixture writes the served files, starts the server and
 * builds a panel with the widget. Load hands the download routine to the panel's worker and steps
 * frames until the worker drops it, so the tests can look at the result right after.
 */
#include "PanelTestWorld.h"

#include "devserver/DevContentServer.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

using game::PanelBase;
using game::Routine;
using game::RoutinePtr;

// A panel with a texture widget and a loopback content server over a folder
// holding "pic.png" (3 x 2, red) and "note.txt".
class WebTextureTest : public panel_testing::PanelTestWorld {
protected:
    WebTextureTest() : server(folder.path()) {
        engine::Image(3, 2, engine::Color{1, 0, 0, 1}).SavePng(folder.path() / "pic.png");
        std::ofstream(folder.path() / "note.txt") << "not a picture";
        std::string error;
        // The result is kept because a fatal assertion cannot be used in a constructor; tests that
        // need the server assert on it first.
        started = server.Start(error);
        panel = MakePanel("Panel_news", {10});
        panel->SetActive(true);
        texture = engine::GameObject::Create("banner", &panel->GetTransform())->AddComponent<engine::UITexture>();
        Run(1);
    }
    ~WebTextureTest() override { server.Stop(); }

    // Runs the download on the panel's worker until it ends (real loopback time, at most 5 s).
    void Load(const std::string& address) {
        RoutinePtr task = PanelBase::loadWebTexture(address, texture);
        // Used only to ask the worker whether it still holds the routine.
        Routine* watched = task.get();
        panel->GetWorker() / task;
        for (int i = 0; i < 5000 && panel->GetWorker().Contains(watched); ++i) {
            Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion leaves only Load, so the calling test still goes on to its own checks.
        ASSERT_FALSE(panel->GetWorker().Contains(watched)) << "the download never ended";
    }

    testing_support::TempDir folder;
    devserver::DevContentServer server;
    bool started = false;
    panel_testing::RecordingPanel* panel = nullptr;
    engine::UITexture* texture = nullptr;
};

TEST_F(WebTextureTest, APictureServedOnLoopbackIsShown) {
    ASSERT_TRUE(started);
    // The widget must get a new 3 x 2 texture; writing the download into the current one would
    // change shared too.
    auto shared = engine::Texture::FromImage(engine::Image(2, 2), "shared");
    texture->SetMainTexture(shared);
    Load(server.BaseUrl() + "pic.png");
    ASSERT_NE(texture->MainTexture(), nullptr);
    EXPECT_EQ(texture->MainTexture()->Width(), 3);
    EXPECT_EQ(texture->MainTexture()->Height(), 2);
    EXPECT_EQ(shared->Width(), 2) << "a picture others hold is left alone";
}

TEST_F(WebTextureTest, FailuresLeaveTheWidgetWithoutPicture) {
    ASSERT_TRUE(started);
    testing_support::LogCapture log;
    struct Case {
        std::string address;
        const char* why;
    };
    devserver::DevContentServer::Script huge;
    // The padding alone equals the limit, so the small picture's own bytes take the answer over
    // it.
    huge.extraBytes = int(PanelBase::WebTextureLimit);
    server.SetScript("/big.png", huge);
    engine::Image(1, 1).SavePng(folder.path() / "big.png");
    for (const Case& c : {Case{server.BaseUrl() + "missing.png", "status 404"}, Case{server.BaseUrl() + "note.txt", "no picture"},
                          Case{server.BaseUrl() + "big.png", "larger than"}, Case{"file:///etc/hostname", "no http"}}) {
        // Each round starts with a picture, so a null texture afterwards proves that this failure
        // removed it.
        texture->SetMainTexture(engine::Texture::FromImage(engine::Image(2, 2), "old"));
        Load(c.address);
        EXPECT_EQ(texture->MainTexture(), nullptr) << c.address;
        const auto lines = log.Lines(engine::LogType::Warning);
        ASSERT_FALSE(lines.empty());
        // The log collects lines across the rounds, so only the newest warning belongs to this
        // case.
        EXPECT_NE(lines.back().find(c.why), std::string::npos) << lines.back();
    }
}

TEST_F(WebTextureTest, AnEmptyAddressOrNoWidgetEndsAtOnce) {
    auto kept = engine::Texture::FromImage(engine::Image(2, 2), "kept");
    texture->SetMainTexture(kept);
    // Unlike a failed download, an empty address keeps the current picture.
    Load("");
    EXPECT_EQ(texture->MainTexture(), kept);
    // Stepped by hand without a worker: a false result from Step means the routine has finished.
    RoutinePtr task = PanelBase::loadWebTexture("http://127.0.0.1:1/x.png", nullptr);
    EXPECT_FALSE(task->Step()) << "ends in its first step";
}

} // namespace
