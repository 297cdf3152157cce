// The built game run as scripts/play runs it once the build is done: the
// development server and the client as processes, with a fresh data folder.
// A headless run signs the fixture account in and reaches the lobby; the
// developer's test battle and battle log runs never sign in and still play.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What scripts/play runs after its build, on this build folder.
std::string RunBuilt(const fs::path& runDir, const std::string& arguments)
{
    const fs::path script = fs::path(TACTICS_CONTENT_DIR).parent_path() / "scripts" / "run-built";
    const fs::path build = fs::path(TACTICS_BIN_DIR).parent_path();
    return "TACTICS_BUILD_DIR='" + build.string() + "' TACTICS_PLAY_DIR='" + runDir.string() + "' TACTICS_DATA_DIR='" +
           (runDir / "data").string() + "' SDL_AUDIODRIVER=dummy '" + script.string() + "' " + arguments + " >'" +
           (runDir / "client.log").string() + "' 2>&1";
}

std::vector<std::string> Lines(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The index of the first line at or after `from` that holds `text`; -1 when none.
int Find(const std::vector<std::string>& lines, std::string_view text, int from = 0)
{
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
        if (lines[i].find(text) != std::string::npos)
            return i;
    return -1;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

#ifdef TACTICS_DEVELOPMENT
// A headless run of 1500 frames with the account and the presses: it ends
// well with its screenshot, the server logs `serverLines` in that order and
// the client logs `clientLine`.
void ExpectPressedRun(const std::string& account, const std::string& presses,
                      const std::vector<const char*>& serverLines, const char* clientLine)
{
    testing_support::TempDir dir;
    const std::string command =
        "TACTICS_PLAY_ACCOUNT=" + account + " " +
        RunBuilt(dir.path(), "--headless --frames 1500 --screenshot '" + (dir.path() / "out.png").string() + "' " + presses);
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Joined(Lines(dir.path() / "client.log"));
    EXPECT_TRUE(fs::exists(dir.path() / "out.png"));
    const auto server = Lines(dir.path() / "devserver.log");
    int at = 0;
    for (const char* line : serverLines) {
        const int found = Find(server, line, at);
        EXPECT_GE(found, at) << line << "\n" << Joined(server);
        at = std::max(found, at);
    }
    const auto client = Lines(dir.path() / "client.log");
    EXPECT_GE(Find(client, clientLine), 0) << clientLine << "\n" << Joined(client);
    EXPECT_EQ(Find(client, ": the touch at "), -1) << "every tap reached its object\n" << Joined(client);
}
#endif

TEST(PlayRunTest, AHeadlessPlaySignsTheFixtureAccountInAndReachesTheLobby)
{
    testing_support::TempDir dir;
    const std::string command = RunBuilt(dir.path(), "--headless --frames 900 --screenshot '" +
                                                         (dir.path() / "out.png").string() + "'");
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Joined(Lines(dir.path() / "client.log"));
    EXPECT_TRUE(fs::exists(dir.path() / "out.png"));

    // The server's log: the login's 3, 73 and 4, then the lobby's scene
    // notice, the synchronised values and a ping.
    const auto server = Lines(dir.path() / "devserver.log");
    const int login = Find(server, "session 1 request 3 (");
    const int api = Find(server, "session 1 request 73 (", login);
    const int map = Find(server, "session 1 request 4 (", api);
    const int notice = Find(server, "session 1 request 326 sub-type 3 value 0 ", map);
    ASSERT_GE(login, 0) << Joined(server);
    ASSERT_GT(api, login) << Joined(server);
    ASSERT_GT(map, api) << Joined(server);
    ASSERT_GT(notice, map) << Joined(server);
    EXPECT_GT(Find(server, "session 1 request 91 (", notice), notice) << Joined(server);
    EXPECT_GT(Find(server, "session 1 request 6 (", map), map) << Joined(server);
    EXPECT_EQ(Find(server, "session 2 "), -1) << "one connection, no reconnect\n" << Joined(server);

    // The lobby runs: its home asks for recommended players (simple command 82).
    EXPECT_GT(Find(server, "session 1 request 326 sub-type 82 ", notice), notice) << Joined(server);
    // What the client keeps went to the fresh data folder.
    EXPECT_TRUE(fs::exists(dir.path() / "data"));
}

#ifdef TACTICS_DEVELOPMENT
TEST(PlayRunTest, TheTestBattleAndBattleLogRunsPlayWithoutSigningIn)
{
    for (const char* run : {"--test-battle --frames 400", "--battle-log sample-stage-3 --frames 282"}) {
        SCOPED_TRACE(run);
        testing_support::TempDir dir;
        const std::string command = RunBuilt(dir.path(), std::string("--headless ") + run + " --screenshot '" +
                                                             (dir.path() / "out.png").string() + "'");
        ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Joined(Lines(dir.path() / "client.log"));
        EXPECT_TRUE(fs::exists(dir.path() / "out.png"));
        const auto client = Lines(dir.path() / "client.log");
        EXPECT_EQ(Find(client, "error:"), -1) << Joined(client);
        EXPECT_EQ(Find(client, "SetLoginState: login state Login"), -1) << "never signs in\n" << Joined(client);
        EXPECT_EQ(Find(Lines(dir.path() / "devserver.log"), "opened"), -1) << "no connection";
    }
}
#endif

#ifdef TACTICS_DEVELOPMENT
// One headless run of the built game as a player presses through it: what
// the server must log on the way, in order, and the client's line at its end.
struct PressedRun {
    const char* name;
    const char* account;
    const char* presses;
    std::vector<const char*> serverLines;
    const char* clientLine;
};

void PrintTo(const PressedRun& run, std::ostream* out) { *out << run.name; }

class PressedPlayRun : public ::testing::TestWithParam<PressedRun> {};

// Each run is a test of its own: a run is a whole client and server, and
// the runs go side by side.
TEST_P(PressedPlayRun, ReachesTheServerAndTheClientShowsWhatCame)
{
    const PressedRun& run = GetParam();
    ExpectPressedRun(run.account, run.presses, run.serverLines, run.clientLine);
}

std::string PressedRunName(const ::testing::TestParamInfo<PressedRun>& info) { return info.param.name; }

// The card games end to end: the bonus account's daily bonus page opens by
// itself and its claim is granted; the sample player's lottery draws from
// the frame's energy button.
const PressedRun CardGames[] = {
    {"DailyBonus", "lobby-bonus", "--press PANEL_daily_bonus/btnTake",
     {"request 347 (4 bytes)", "daily bonus of group 1 day 4 claimed", "sends message 91 (", "sends message 372 ("},
     "Panel_reward: a page of 2 rewards turns over"},
    {"LotteryDraw", "dev1", "--press Panel_frame/btnPopEnergy --press Panel_lottery/btnEnergy",
     {"request 349 (2 bytes)", "lottery draw of kind 1 won slot"},
     "Panel_reward: the lottery card shows reward type"},
};
INSTANTIATE_TEST_SUITE_P(CardGames, PressedPlayRun, ::testing::ValuesIn(CardGames), PressedRunName);

// The shop as a player uses it: the frame's shop button, the crate's gold
// price and "Yes" buy the crate (306) and the pack opening shows its box;
// the premium shop's first pack, "No" to binding and "Yes" create the trade,
// buy it and settle it (298, 303) with the box that names the gold; once
// the box is closed the frame's banner shows the new balance (450 + 60);
// the Skins page's skin bought with gold (299) reaches the reveal's question,
// each step a finger's tap where its button is drawn (the side menu's
// buttons slide in one after another).
const PressedRun ShopPurchases[] = {
    {"GoldCrate", "dev1", "--press Panel_frame/btnCmd5 --press Panel_shop/btnDiamondbuy --press Panel_Msgbox/yesno/yes",
     {"request 306 (5 bytes)"}, "Panel_item_pack: 1 pack(s) of weapons to open"},
    {"PremiumPack", "dev1",
     "--press Panel_frame/btnShopCash --press Panel_shop_cash/_btnBuy --press Panel_Msgbox/yesno/no "
     "--press Panel_Msgbox/yesno/yes --press Panel_Msgbox/confirm/yes --expect Panel_frame/lbDiamond 510",
     {"request 298 (43 bytes)", "request 303 (13 bytes)", "settled", "60 gold credited"},
     "--expect Panel_frame/lbDiamond 510: shown"},
    {"GoldSkin", "dev1",
     "--tap Panel_frame/btnCmd5 --tap Panel_shop/btnMenu3 --expect Panel_shop/SkinPage/name \"Maren (Pearl)\" "
     "--tap Panel_shop/btnDiamondbuy --tap Panel_Msgbox/yesno/yes",
     {"request 299 (5 bytes)", "shop item 17 bought with price type 8 for 150; skin 52 is bought"},
     "Wear the new skin now?"},
};
INSTANTIATE_TEST_SUITE_P(ShopPurchases, PressedPlayRun, ::testing::ValuesIn(ShopPurchases), PressedRunName);
#endif

#ifdef TACTICS_DEVELOPMENT
// The frame's weapon button opens the weapon inventory on the cards of the
// weapons the login's weapon message gave the sample player.
TEST(PlayRunTest, TheFramesWeaponButtonShowsTheLoginsWeaponsAsCards)
{
    ExpectPressedRun("dev1",
                     "--press Panel_frame/btnCmd2 --expect Panel_weapon/name00 \"Iron Sword\" "
                     "--expect Panel_weapon/name00 \"Warded Cloak\"",
                     {"session 1 logged in as player 10001"}, "--expect Panel_weapon/name00 Warded Cloak: shown");
}
#endif

#ifdef TACTICS_DEVELOPMENT
// The README's way into a battle and back, as a player takes it: stage 3
// entered and its question answered "Yes", the hero's preparation started,
// then Menu, Surrender and "Yes",
// the result's "Next" and the game-set page's "Lobby". The presses stand
// for the player's taps.
TEST(PlayRunTest, TheReadmesStepsEnterStageThreeSurrenderAndComeBackToTheLobby)
{
    testing_support::TempDir dir;
    // Stage 3 brings two heroes: each has its preparation started.
    const std::vector<std::string> presses = {"Panel_Msgbox/yesno/yes",    "Panel_hero_prepare/Btn_start",
                                              "Panel_hero_prepare/Btn_start", "Panel_battle_main/btnMenu",
                                              "Panel_battle_main/option0", "Panel_Msgbox/yesno/yes",
                                              "Panel_battle_sub/btnNext",  "Panel_battle_sub/btnLeave"};
    std::string arguments = "--headless --frames 2400 --screenshot '" + (dir.path() / "out.png").string() + "' --enter-stage 3";
    for (const std::string& press : presses)
        arguments += " --press " + press;
    const std::string command = RunBuilt(dir.path(), arguments);
    ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Joined(Lines(dir.path() / "client.log"));

    const auto client = Lines(dir.path() / "client.log");
    EXPECT_EQ(Find(client, "never pressed"), -1) << Joined(client);
    int at = Find(client, "--enter-stage: stage 3");
    ASSERT_GE(at, 0) << Joined(client);
    for (const std::string& press : presses) {
        const int pressed = Find(client, "--press: " + press, at + 1);
        ASSERT_GT(pressed, at) << press << "\n" << Joined(client);
        at = pressed;
    }

    // The server saw the lobby, the battle, the stage's result and the
    // lobby again, in that order.
    const auto server = Lines(dir.path() / "devserver.log");
    const int lobby = Find(server, "session 1 request 326 sub-type 3 value 0 ");
    const int battle = Find(server, "session 1 request 326 sub-type 3 value 2 ", lobby);
    const int result = Find(server, "session 1 request 350 (", battle);
    ASSERT_GE(lobby, 0) << Joined(server);
    ASSERT_GT(battle, lobby) << Joined(server);
    ASSERT_GT(result, battle) << "the stage's result\n" << Joined(server);
    EXPECT_GT(Find(server, "session 1 request 326 sub-type 3 value 0 ", result), result) << "back in the lobby\n"
                                                                                         << Joined(server);
    EXPECT_EQ(Find(server, "session 2 "), -1) << "one connection, no reconnect\n" << Joined(server);
}
#endif

bool OnPath(const char* program)
{
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

struct WindowLine {
    int width = 0, height = 0, x = 0, y = 0;
};

// The client's log line of the window it opened.
std::optional<WindowLine> OpenedWindow(const std::vector<std::string>& lines)
{
    const std::regex pattern(R"(the window is (\d+) x (\d+) at \((-?\d+), (-?\d+)\))");
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, pattern))
            return WindowLine{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
    }
    return std::nullopt;
}

// Two players side by side as the README has them: the first run starts the
// development server; a second run with TACTICS_PLAY_JOIN=1, another account
// and a data folder of its own signs in at that server instead of starting
// one; both reach the lobby. Without a server to join the joining run says so.
TEST(PlayRunTest, ASecondRunJoinsTheServerOfTheFirstAndBothReachTheLobby)
{
    testing_support::TempDir dir;
    const fs::path second = dir.path() / "second";
    fs::create_directories(second);
    const std::string join = "TACTICS_PLAY_JOIN=1 TACTICS_PLAY_ACCOUNT=dev2 ";
    // Alone, the joining run finds nothing to join.
    const std::string lonely = join + RunBuilt(second, "--headless --frames 30");
    EXPECT_NE(std::system(lonely.c_str()), 0);
    EXPECT_GE(Find(Lines(second / "client.log"), "run-built: no development server to join"), 0)
        << Joined(Lines(second / "client.log"));

    // The first run, in the background, outlasts the second by four times its frames.
    const fs::path done = dir.path() / "first.rc";
    const std::string first = "(" + RunBuilt(dir.path(), "--headless --frames 3600") + "; echo $? >'" + done.string() +
                              "') &";
    ASSERT_EQ(std::system(first.c_str()), 0);
    auto waitFor = [](const fs::path& file, const std::string& text) {
        for (int i = 0; i < 2400; ++i) {
            if (Find(Lines(file), text) >= 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    };
    ASSERT_TRUE(waitFor(dir.path() / "devserver.log", "listening on")) << Joined(Lines(dir.path() / "devserver.log"));
    // The joining run's server log is the first one's: the same play folder.
    const std::string joined = "TACTICS_PLAY_JOIN=1 TACTICS_PLAY_ACCOUNT=dev2 TACTICS_BUILD_DIR='" +
                               fs::path(TACTICS_BIN_DIR).parent_path().string() + "' TACTICS_PLAY_DIR='" +
                               dir.path().string() + "' TACTICS_DATA_DIR='" + (second / "data").string() +
                               "' SDL_AUDIODRIVER=dummy '" +
                               (fs::path(TACTICS_CONTENT_DIR).parent_path() / "scripts" / "run-built").string() +
                               "' --headless --frames 900 >'" + (second / "client.log").string() + "' 2>&1";
    EXPECT_EQ(std::system(joined.c_str()), 0) << joined << "\n" << Joined(Lines(second / "client.log"));
    EXPECT_TRUE(waitFor(dir.path() / "client.log", "the lobby shows \"home\"")) << Joined(Lines(dir.path() / "client.log"));
    EXPECT_GE(Find(Lines(second / "client.log"), "the lobby shows \"home\""), 0) << Joined(Lines(second / "client.log"));
    const auto server = Lines(dir.path() / "devserver.log");
    EXPECT_GE(Find(server, "logged in as player 10001"), 0) << Joined(server);
    EXPECT_GE(Find(server, "logged in as player 10021"), 0) << Joined(server);
    EXPECT_FALSE(fs::exists(second / "devserver.log")) << "no second server";
    // The first run ends by itself, and its script takes its server along.
    EXPECT_TRUE(waitFor(done, "0"));
}

// scripts/play in a real window on a virtual X server of each size: every
// edge of the window lies on the screen, at the frame's 9:16. A 450 x 800
// window on a 720-line screen began above its top.
TEST(PlayRunTest, UnderAVirtualDisplayTheWindowLiesOnTheScreenAtNineToSixteen)
{
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "no Xvfb";
    std::vector<int> heights;
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        testing_support::TempDir dir;
        // The X libraries SDL's video loads keep blocks to the end of the
        // process; under the leak checker that is not the client's leak.
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 " + screen +
                                    "' env " + RunBuilt(dir.path(), "--frames 20");
        ASSERT_EQ(std::system(command.c_str()), 0) << command << "\n" << Joined(Lines(dir.path() / "client.log"));
        const auto log = Lines(dir.path() / "client.log");
        const auto window = OpenedWindow(log);
        ASSERT_TRUE(window) << Joined(log);
        EXPECT_GE(window->x, 0);
        EXPECT_GE(window->y, 0);
        EXPECT_LE(window->x + window->width, width);
        EXPECT_LE(window->y + window->height, height);
        EXPECT_EQ(window->height, height) << "as large as the screen allows";
        EXPECT_NEAR(double(window->width) / window->height, 9.0 / 16.0, 0.005);
        heights.push_back(window->height);
    }
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_GT(heights[1], heights[0]) << "a larger screen, a larger window";
}

} // namespace
