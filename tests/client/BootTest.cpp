/*
 * Boots the client to its prelogin scene, both inside the test process and as the built
 * executable. The in-process test steps the engine by hand, records the scenes as they load, and
 * draws only once the scene is up. The other tests run the binary through the shell and judge it
 * by its exit status and, where it should run, by the screenshot it leaves in a temporary
 * directory. Pictures are checked by how much they vary, not against a stored image.
 */
#include "client/ClientApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "support/TestSupport.h"
#include "ui/login/PanelLoading.h"
#include "panels/PanelManager.h"
#include "panels/PanelMsgbox.h"
#include "panels/PanelInit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The shell's own lookup answers through its exit status, zero when the program is found; its
// output is thrown away.
bool OnPath(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::filesystem::path ClientBinary() {
    return std::filesystem::path(TACTICS_BIN_DIR) / "client";
}

// How many pixels of the middle band differ from the top-left pixel: a
// screen with a picture, text and a button, not one flat colour.
int BusyPixels(const engine::Image& image) {
    const auto corner = image.GetPixel(0, 0);
    int busy = 0;
    // Every second row and column is sampled, so the result counts samples, not all pixels. For a
    // 720x1280 picture that is 320 rows of 360, or 115200 samples, of which a threshold of 1000 is
    // under one percent.
    for (int y = image.Height() / 4; y < image.Height() * 3 / 4; y += 2)
        for (int x = 0; x < image.Width(); x += 2) {
            const auto p = image.GetPixel(x, y);
            // The three channel differences are summed: 0.04 in each makes 0.12 and counts, while
            // 0.03 in each makes 0.09 and does not.
            if (std::abs(p.r - corner.r) + std::abs(p.g - corner.g) + std::abs(p.b - corner.b) > 0.1f) ++busy;
        }
    return busy;
}

TEST(BootTest, TheClientBootsThroughTheSplashStartUpAndTransitToPrelogin) {
    engine::Engine engine;
    std::vector<std::string> loaded;
    // Subscribed before Boot(), so the list holds the first scene too.
    engine.Scenes().SceneLoaded().Add([&loaded](engine::Scene& scene, engine::LoadSceneMode) {
        loaded.push_back(scene.Name());
    });
    {
        game::ClientApp app(engine);
        app.RegisterScenes();
        app.Boot();
        int frame = 0;
        int preloginFrame = -1;
        for (; frame < 239; ++frame) {
            engine.Frame(1.0 / 30.0);
            // Keeps the first frame after which prelogin is the latest scene; the check for a
            // negative value stops later frames from overwriting it.
            if (preloginFrame < 0 && !loaded.empty() && loaded.back() == "prelogin") preloginFrame = frame;
        }
        // Comparing the whole list also fails on a scene loaded twice or out of order.
        EXPECT_EQ(loaded, (std::vector<std::string>{"splash", "init", "temp", "prelogin"}));
        // The splash lasts about 3.3 s at 30 frames a second before "init" takes over.
        EXPECT_GE(preloginFrame, 99);
        // Frames count from 0, so 99 means 100 steps, or 3.33 s, and 120 means 121 steps, or 4.03
        // s. The gap leaves about 0.7 s for the scenes between splash and prelogin.
        EXPECT_LE(preloginFrame, 120);

        game::SceneBase* scene = game::SceneController::Instance()->CurScene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->SceneName(), "prelogin");
        EXPECT_FLOAT_EQ(scene->Progress(), 1.0f);
        EXPECT_FALSE(scene->IsPanelEventLocked());
        game::PanelManager* panels = game::PanelManager::Instance();
        EXPECT_TRUE(panels->PanelIsActive("Panel_prelogin"));
        EXPECT_TRUE(panels->PanelIsExist(game::PanelLoading::PanelName)) << "the overlay keeps the loading panel";
        EXPECT_TRUE(panels->PanelIsExist(game::PanelMsgbox::PanelName));
        EXPECT_EQ(panels->GetPanel("Panel_prelogin")->GetGameObject().Parent(), scene->UICamera());
#ifdef TACTICS_DEVELOPMENT
        auto* prelogin = panels->GetPanel<game::PanelInit>("Panel_prelogin");
        ASSERT_NE(prelogin, nullptr);
        EXPECT_TRUE(prelogin->testBattle->ActiveInHierarchy()) << "development builds offer the test battle";
#endif
        // Only the last frame is drawn: software drawing of a full screen is slow.
        auto device = engine::RenderDevice::Create({.headless = true});
        ASSERT_TRUE(device);
        // Declared after the device and the app, so it is destroyed before both.
        engine::RenderSystem renderer(*device);
        renderer.Attach(engine);
        engine.Frame(1.0 / 30.0);
        engine.Frame(1.0 / 30.0);
        EXPECT_GT(BusyPixels(device->ReadPixels()), 1000);
    }
}

TEST(BootTest, TheExecutableWritesANonBlankScreenshotOfPrelogin) {
    ASSERT_TRUE(std::filesystem::exists(ClientBinary()));
    testing_support::TempDir dir;
    const auto shot = dir.path() / "out.png";
    // The dummy driver lets SDL run without a sound card, and the single quotes keep paths with
    // spaces whole.
    const std::string command = "SDL_AUDIODRIVER=dummy '" + ClientBinary().string() +
                                "' --headless --frames 240 --screenshot '" + shot.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 720);
    EXPECT_EQ(image->Height(), 1280);
    EXPECT_FALSE(image->IsUniform());
    EXPECT_GT(BusyPixels(*image), 1000);
}

TEST(BootTest, TheExecutableRefusesArgumentsItDoesNotKnow) {
    // Without the binary the shell itself would return a non-zero status, and every refusal below
    // would seem to pass.
    ASSERT_TRUE(std::filesystem::exists(ClientBinary()));
    // In turn: a missing value, a negative count, a number with trailing letters, and an unknown
    // option.
    for (const char* arguments : {"--frames", "--frames -3", "--frames 12x", "--fly"}) {
        const std::string command = "'" + ClientBinary().string() + "' --headless " + arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_NE(status, 0) << arguments;
    }
}

// Under the display there is, or under a virtual X server; skipped without either.
TEST(BootTest, TheClientBootsToPreloginInARealWindow) {
    const bool display = std::getenv("DISPLAY") != nullptr;
    if (!display && !OnPath("xvfb-run")) GTEST_SKIP() << "no display and no Xvfb";
    testing_support::TempDir dir;
    const auto shot = dir.path() / "window.png";
    // The display libraries keep allocations to the end; sanitizer builds are
    // not to count them as the client's leaks.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ";
    // The option -a picks a free server number, and the 800x1400 screen has room for a 720x1280
    // window. The variables set before it are inherited by the client that xvfb-run starts.
    if (!display) command += "xvfb-run -a -s '-screen 0 800x1400x24' ";
    command += "'" + ClientBinary().string() + "' --frames 130 --screenshot '" + shot.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->IsUniform());
    EXPECT_GT(BusyPixels(*image), 200);
}

} // namespace
