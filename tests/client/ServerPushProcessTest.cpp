// The client and the development server as processes, started here: the
// server pushes a message file after its key frame and the sample player's
// login burst; the client, connected with --server, handles every message
// (no id without its handler) and saves its screenshot.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {


// Runs the built server and client binaries as child processes and judges them by their output,
// exit status and saved file. The server comes first, because the client needs the port from its
// opening line. The client then runs 240 frames headless while its output is searched for messages
// that found no handler. Only after the client has ended is the server stopped.
TEST(ServerPushProcessTest, APushedRefusalAndTheLoginBurstAreHandledAndTheScreenshotSaved)
{
    testing_support::TempDir dir;
    const std::string bin = TACTICS_BIN_DIR;
    int serverPipe[2];
    ASSERT_EQ(pipe(serverPipe), 0);
    const std::string push = (testing_support::testDataDir() / "messages" / "070_reject_invite.hex").string();
    const std::string sample = (testing_support::resourceDir() / "devserver" / "sample-player.json").string();
    const pid_t server = testing_support::spawnProcess(
        {bin + "/devserver", "--port", "0", "--push", push, "--player", sample}, serverPipe[1]);
    // Once the parent's copy of the write end is closed, a server that dies before printing gives
    // end of file below, not an endless wait.
    close(serverPipe[1]);
    ASSERT_GT(server, 0);
    FILE* serverOutput = fdopen(serverPipe[0], "r");
    char line[1024] = {};
    ASSERT_NE(std::fgets(line, sizeof line, serverOutput), nullptr);
    std::smatch match;
    const std::string first = line;
    // Port 0 lets the system pick a free port, so the real one is captured here.
    ASSERT_TRUE(std::regex_match(first, match, std::regex(R"(listening on 127\.0\.0\.1:(\d+)\n)"))) << first;

    int clientPipe[2];
    ASSERT_EQ(pipe(clientPipe), 0);
    const auto shot = dir.path() / "out.png";
    const pid_t client = testing_support::spawnProcess(
        {bin + "/client", "--headless", "--server", "127.0.0.1:" + match[1].str(), "--frames", "240", "--screenshot",
         shot.string()},
        clientPipe[1], true);
    close(clientPipe[1]);
    ASSERT_GT(client, 0);
    FILE* clientOutput = fdopen(clientPipe[0], "r");
    std::vector<std::string> unregistered;
    // Reading to end of file before waitpid keeps the client from stalling on a full pipe.
    while (std::fgets(line, sizeof line, clientOutput)) {
        const std::string text = line;
        if (text.find("unregister recvd fun") != std::string::npos) unregistered.push_back(text);
    }
    std::fclose(clientOutput);
    int status = 0;
    waitpid(client, &status, 0);
    kill(server, SIGTERM);
    std::fclose(serverOutput);
    int serverStatus = 0;
    waitpid(server, &serverStatus, 0);

    // WEXITSTATUS has a meaning only after a normal exit, not after a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(unregistered.empty()) << (unregistered.empty() ? "" : unregistered.front());
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
