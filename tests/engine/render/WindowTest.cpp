#include "engine/render/Image.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool onPath(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The engine demo in a real window: under the display there is (DISPLAY), or
// under a virtual X server started for the test. Without either, skipped.
TEST(WindowTest, TheTestSceneDrawsInARealWindowAndItsScreenshotIsNotBlank) {
    const auto demo = std::filesystem::path(TACTICS_BIN_DIR) / "engine-demo";
    if (!std::filesystem::exists(demo)) GTEST_SKIP() << "engine-demo is not built";
    const bool display = std::getenv("DISPLAY") != nullptr;
    if (!display && !onPath("xvfb-run")) GTEST_SKIP() << "no display and no Xvfb";
    testing_support::TempDir dir;
    const auto shot = dir.path() / "window.png";
    // The X and D-Bus libraries that SDL's video loads keep a few blocks to the
    // end of the process; under the leak checker that would fail the demo, not us.
    std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ";
    if (!display) command += "xvfb-run -a -s '-screen 0 800x1000x24' ";
    command += "'" + demo.string() + "' --frames 15 --screenshot '" + shot.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_GT(image->Width(), 100);
    EXPECT_FALSE(image->IsUniform()) << "the window shows the scene, not one flat colour";
    // The board's light cells are in the middle of the portrait frame.
    int boardPixels = 0;
    for (int y = image->Height() / 3; y < image->Height() * 2 / 3; ++y)
        for (int x = 0; x < image->Width(); ++x)
            if (image->GetPixel(x, y).r > 0.6f && image->GetPixel(x, y).b < 0.65f) ++boardPixels;
    EXPECT_GT(boardPixels, image->Width() * image->Height() / 30);
}

} // namespace
