/*
 * Runs the built devserver binary as a child process and checks it from outside, through its
 * printed line and a real connection. The helper's constructor blocks until that line arrives, so
 * the test can take the port from it, connect with the game's own socket and wait for the first
 * frame. The child is stopped when the helper goes out of scope.
 */
#include "net/FlashCryptStream.h"
#include "net/FlashFrame.h"
#include "net/FlashSocketImp.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace devserver {
namespace {

// Starts build/bin/devserver --port 0 and reads the line it prints.
class DevServerProcess {
public:
    DevServerProcess()
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::string path = std::string(TACTICS_BIN_DIR) + "/devserver";
        char* argv[] = {path.data(), const_cast<char*>("--port"), const_cast<char*>("0"), nullptr};
        // A failed posix_spawn leaves the pid unspecified, so it goes back to -1, for which the
        // destructor neither kills nor waits.
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to drop its copy of the write end: with it open, a child that exits
        // without printing would never give fgets an end of file, and the read would hang.
        close(pipeFds[1]);
        output_ = fdopen(pipeFds[0], "r");
        char line[256] = {};
        if (output_ && std::fgets(line, sizeof line, output_))
            firstLine_ = line;
    }
    ~DevServerProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (output_)
            std::fclose(output_);
    }

    const std::string& FirstLine() const { return firstLine_; }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    std::string firstLine_;
};

TEST(DevServerProcess, PortZeroPicksAFreePortAndSaysWhichAndTheKeyFrameFollowsAConnect)
{
    DevServerProcess server;
    std::smatch match;
    const std::string line = server.FirstLine();
    ASSERT_TRUE(std::regex_match(line, match, std::regex(R"(listening on 127\.0\.0\.1:(\d+)\n)"))) << line;
    const int port = std::stoi(match[1]);
    ASSERT_GT(port, 0);

    engine::Time::Reset();
    game::FlashSocketImp socket;
    auto connect = socket.ConnectAsync("127.0.0.1", port);
    // One deadline of five seconds covers both the connect loop and the receive loop below.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (connect->Step() && std::chrono::steady_clock::now() < bound) {
    }
    ASSERT_TRUE(socket.Connected());
    game::FlashCryptStream receive(game::FlashFrame::BufferSize);
    auto first = socket.ReceiveAsync(receive, 10);
    while (first->Step() && std::chrono::steady_clock::now() < bound) {
    }
    const auto payload = receive.ToArray();
    // A little-endian length of 16 in four bytes, then the 16 key bytes: 4 + 16 = 20.
    ASSERT_EQ(payload.size(), 20u);
    EXPECT_EQ(payload[0], 16);
}

} // namespace
} // namespace devserver
