// The executables end to end: the development server on loopback serves the
// built design bundle, the account binder and the shipped fixture accounts;
// the headless client signs a fixture account in, stands in the lobby home and writes its
// screenshot, and the server's log shows the lobby's simple commands.

#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include <sys/types.h>

namespace {

namespace fs = std::filesystem;

fs::path Binary(const char* name) { return fs::path(TACTICS_BIN_DIR) / name; }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The development server as a process of its own, stopped with the test.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& dir) : log_(dir / "server.log"), pidFile_(dir / "server.pid") {}
    ~ServerProcess() {
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }

    bool Start(const std::string& arguments) {
        const std::string command = Quoted(Binary("devserver")) + " " + arguments + " >" + Quoted(log_) +
                                    " 2>&1 & echo $! >" + Quoted(pidFile_);
        if (std::system(command.c_str()) != 0) return false;
        pid_ = static_cast<pid_t>(std::stol(ReadAll(pidFile_)));
        // The server says where it listens once its sockets are open.
        for (int attempt = 0; attempt < 200; ++attempt) {
            const std::string text = ReadAll(log_);
            std::smatch match;
            if (std::regex_search(text, match, std::regex("listening on ([0-9.]+:[0-9]+)"))) {
                address = match[1];
                if (std::regex_search(text, match, std::regex("content on (\\S+)"))) content = match[1];
                if (std::regex_search(text, match, std::regex("binder on (\\S+)"))) binder = match[1];
                if (std::regex_search(text, match, std::regex("publisher on (\\S+)"))) publisher = match[1];
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    std::string Log() const { return ReadAll(log_); }

    std::string address;
    std::string content;
    std::string binder;
    std::string publisher;

private:
    fs::path log_;
    fs::path pidFile_;
    pid_t pid_ = 0;
};

TEST(LobbyEndToEnd, AFixtureAccountSignsInAndTheHeadlessClientShowsTheLobbyHome) {
    for (const char* tool : {"client", "devserver", "contentpack"})
        ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
    const fs::path resources = testing_support::resourceDir();
    testing_support::TempDir dir;
    // The content server serves the design bundle as patch 1 of build 1.
    const fs::path served = dir.path() / "served";
    const std::string pack = Quoted(Binary("contentpack")) + " --out " + Quoted(served) +
                             " --build 1 --patch 1 design/en=" + Quoted(resources / "asset" / "design" / "en.bundle") +
                             " >/dev/null 2>&1";
    ASSERT_EQ(std::system(pack.c_str()), 0) << pack;

    ServerProcess server(dir.path());
    ASSERT_TRUE(server.Start("--port 0 --verbose --player " + Quoted(resources / "devserver" / "sample-player.json") +
                             " --accounts " + Quoted(resources / "devserver" / "accounts.json") + " --content " +
                             Quoted(served)))
        << server.Log();
    ASSERT_FALSE(server.content.empty()) << server.Log();
    ASSERT_FALSE(server.binder.empty()) << server.Log();

    const fs::path shot = dir.path() / "lobby.png";
    const fs::path clientLog = dir.path() / "client.log";
    fs::create_directories(dir.path() / "data");
    const std::string client = "TACTICS_DATA_DIR=" + Quoted(dir.path() / "data") + " SDL_AUDIODRIVER=dummy " +
                               Quoted(Binary("client")) + " --headless --frames 600 --screenshot " + Quoted(shot) +
                               " --server " + server.address + " --account dev1 --content " + server.content +
                               " --accbinder " + server.binder + " --publisher " + server.publisher + " >" +
                               Quoted(clientLog) + " 2>&1";
    ASSERT_EQ(std::system(client.c_str()), 0) << client << "\n" << ReadAll(clientLog);

    const std::string clientText = ReadAll(clientLog);
    EXPECT_NE(clientText.find("the lobby shows \"home\" in mode Home"), std::string::npos) << clientText;
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 720);
    EXPECT_EQ(image->Height(), 1280);
    EXPECT_FALSE(image->IsUniform());

    const std::string serverText = server.Log();
    EXPECT_NE(serverText.find("request 326 sub-type 3 value 0"), std::string::npos) << serverText;
    EXPECT_NE(serverText.find("request 326 sub-type 82 value 0"), std::string::npos) << serverText;
}

} // namespace
