// The built game run as scripts/play runs it once the build is done: the
// development server and the client as processes, with a fresh data folder.
// A headless run signs the fixture account in and reaches the lobby; the
// developer's test battle and battle log runs never sign in and still play.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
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

} // namespace
