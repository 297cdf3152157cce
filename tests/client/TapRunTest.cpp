// The client executable's --tap steps: each touches the screen where its
// object is drawn, through the engine's input, in the order given and among
// the --press steps; a touch that lands on something drawn over the object
// names both in the log.

#include "EndToEndProcesses.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#ifdef TACTICS_DEVELOPMENT

namespace {

using end_to_end::Binary;
using end_to_end::LinesWith;
using end_to_end::Quoted;
using end_to_end::ReadAll;
namespace fs = std::filesystem;

// The headless client run for `frames` frames with `steps`, its output in
// the folder's client.log; false when it did not exit with 0.
bool RunClient(const testing_support::TempDir& dir, int frames, const std::string& steps)
{
    fs::create_directories(dir.path() / "data");
    const std::string command = "TACTICS_DATA_DIR=" + Quoted(dir.path() / "data") + " SDL_AUDIODRIVER=dummy " +
                                Quoted(Binary("client")) + " --headless --frames " + std::to_string(frames) +
                                " --screenshot " + Quoted(dir.path() / "last.png") + " " + steps + " >" +
                                Quoted(dir.path() / "client.log") + " 2>&1";
    return std::system(command.c_str()) == 0;
}

// The training battle from the pre-login screen to its result by taps
// alone: the test battle button, "No" to the stage's events, the hero's
// preparation, the menu, Surrender, "Yes" and the result's Next.
TEST(TapRunTest, TapsAloneTakeTheTrainingBattleFromThePreloginScreenToItsResult)
{
    testing_support::TempDir dir;
    const std::string taps[] = {"Panel_prelogin/test_battle",   "Panel_Msgbox/yesno/no",
                                "Panel_hero_prepare/Btn_start", "Panel_battle_main/btnMenu",
                                "Panel_battle_main/option0",    "Panel_Msgbox/yesno/yes",
                                "Panel_battle_sub/btnNext"};
    std::string steps;
    for (const std::string& tap : taps) steps += " --tap " + tap;
    ASSERT_TRUE(RunClient(dir, 2400, steps)) << ReadAll(dir.path() / "client.log");
    const std::string log = ReadAll(dir.path() / "client.log");
    std::size_t at = 0;
    for (const std::string& tap : taps) {
        const std::size_t found = log.find("--tap: " + tap + "\n", at);
        ASSERT_NE(found, std::string::npos) << tap << " in order\n" << log;
        at = found;
    }
    EXPECT_EQ(log.find("never tapped"), std::string::npos) << log;
    EXPECT_TRUE(LinesWith(log, "the touch at").empty()) << "every touch reached its object\n" << log;
    end_to_end::ExpectDesignSizeShot(dir.path() / "last.png");
}

// The test battle's question lies over the pre-login screen: a second tap
// on the test battle button lands on the box's shade, which the log names
// beside the button, and the question stays.
TEST(TapRunTest, ATapOnAButtonUnderABoxReachesTheBoxAndTheLogNamesBoth)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(RunClient(dir, 400, "--tap Panel_prelogin/test_battle --tap Panel_prelogin/test_battle"))
        << ReadAll(dir.path() / "client.log");
    const std::string log = ReadAll(dir.path() / "client.log");
    const auto reached = LinesWith(log, "--tap: Panel_prelogin/test_battle: the touch at ");
    ASSERT_EQ(reached.size(), 1u) << log;
    EXPECT_NE(reached[0].find(" reached Panel_Msgbox/"), std::string::npos) << reached[0];
    EXPECT_NE(reached[0].find(", not Panel_prelogin/test_battle"), std::string::npos) << reached[0];
    EXPECT_EQ(log.find("SceneBattle PreloadAssets"), std::string::npos) << "the box still asks\n" << log;
}

// A tap never made is reported at the exit, as a press is.
TEST(TapRunTest, ATapWhoseObjectNeverShowsIsReportedAtTheEnd)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(RunClient(dir, 120, "--tap Panel_prelogin/no_such_button")) << ReadAll(dir.path() / "client.log");
    EXPECT_NE(ReadAll(dir.path() / "client.log")
                  .find("client: --tap Panel_prelogin/no_such_button: never tapped (not shown, not drawn, or its "
                        "panel never idle)"),
              std::string::npos)
        << ReadAll(dir.path() / "client.log");
}

} // namespace

#endif // TACTICS_DEVELOPMENT
