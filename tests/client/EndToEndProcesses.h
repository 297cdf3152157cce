#pragma once

// The executables as processes of their own for the end-to-end tests: the
// development server, started and stopped with the test, and clients run
// beside it.

#include "engine/render/Image.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace end_to_end {

namespace fs = std::filesystem;

inline fs::path Binary(const char* name) { return fs::path(TACTICS_BIN_DIR) / name; }

inline std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of `text` that contain `part`, in order.
inline std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) lines.push_back(line);
    return lines;
}

// Looks at a file every 50 ms until it holds the pattern or the time is up.
inline bool WaitForText(const fs::path& path, const std::regex& pattern, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (std::regex_search(ReadAll(path), pattern)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The development server, stopped with the test.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& dir)
        : dir_(dir), log_(dir / "server.log"), pidFile_(dir / "server.pid") {}
    ~ServerProcess() {
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }

    bool Start(const std::string& arguments) {
        const std::string command = Quoted(Binary("devserver")) + " " + arguments + " >" + Quoted(log_) +
                                    " 2>&1 & echo $! >" + Quoted(pidFile_);
        if (std::system(command.c_str()) != 0) return false;
        pid_ = static_cast<pid_t>(std::stol(ReadAll(pidFile_)));
        // The server says where it listens once its sockets are open.
        if (!WaitForText(log_, std::regex("listening on [0-9.]+:[0-9]+"), std::chrono::seconds(10))) return false;
        const std::string text = ReadAll(log_);
        std::smatch match;
        if (std::regex_search(text, match, std::regex("listening on ([0-9.]+:[0-9]+)"))) address = match[1];
        if (std::regex_search(text, match, std::regex("content on (\\S+)"))) content = match[1];
        if (std::regex_search(text, match, std::regex("binder on (\\S+)"))) binder = match[1];
        if (std::regex_search(text, match, std::regex("publisher on (\\S+)"))) publisher = match[1];
        return true;
    }
    // With the shipped sample player, fixture accounts and master fight, and
    // the built design bundle served by the content server as patch 1 of
    // build 1; `extra` arguments go at the end.
    bool StartShipped(const std::string& extra = {}) {
        const fs::path resources = testing_support::resourceDir();
        const fs::path served = dir_ / "served";
        const std::string pack = Quoted(Binary("contentpack")) + " --out " + Quoted(served) +
                                 " --build 1 --patch 1 design/en=" +
                                 Quoted(resources / "asset" / "design" / "en.bundle") + " >/dev/null 2>&1";
        if (std::system(pack.c_str()) != 0) return false;
        return Start("--port 0 --verbose --player " + Quoted(resources / "devserver" / "sample-player.json") +
                     " --accounts " + Quoted(resources / "devserver" / "accounts.json") + " --master-fight " +
                     Quoted(resources / "devserver" / "master-fight.replay") + " --content " + Quoted(served) +
                     (extra.empty() ? "" : " " + extra)) &&
               !content.empty() && !binder.empty();
    }
    std::string Log() const { return ReadAll(log_); }
    const fs::path& LogPath() const { return log_; }

    std::string address;
    std::string content;
    std::string binder;
    std::string publisher;

private:
    fs::path dir_;
    fs::path log_;
    fs::path pidFile_;
    pid_t pid_ = 0;
};

// A client started in the background; its exit code lands in a file of its own.
class ClientProcess {
public:
    ClientProcess(const fs::path& dir, const std::string& name)
        : log_(dir / (name + ".log")), rc_(dir / (name + ".rc")), pidFile_(dir / (name + ".pid")) {}
    ~ClientProcess() {
        if (pid_ > 0 && !ExitCode()) ::kill(pid_, SIGTERM);
    }

    // `environment` and `arguments` as a shell reads them.
    bool Start(const std::string& environment, const std::string& arguments) {
        const std::string command = "(" + environment + " " + Quoted(Binary("client")) + " " + arguments + " >" +
                                    Quoted(log_) + " 2>&1 & echo $! >" + Quoted(pidFile_) + "; wait $!; echo $? >" +
                                    Quoted(rc_) + ") &";
        if (std::system(command.c_str()) != 0) return false;
        if (!WaitForText(pidFile_, std::regex("[0-9]+\n"), std::chrono::seconds(10))) return false;
        pid_ = static_cast<pid_t>(std::stol(ReadAll(pidFile_)));
        return true;
    }
    // The exit code once the client has ended.
    std::optional<int> ExitCode() const {
        const std::string text = ReadAll(rc_);
        if (text.empty() || text.back() != '\n') return std::nullopt;
        return std::stoi(text);
    }
    std::optional<int> Wait(std::chrono::seconds limit) const {
        WaitForText(rc_, std::regex("[0-9]+\n"), limit);
        return ExitCode();
    }
    std::string Log() const { return ReadAll(log_); }
    // Ends the client if it still runs and waits until it has gone, so that
    // nothing of it outlives the test's folder.
    void End(std::chrono::seconds limit = std::chrono::seconds(30)) const {
        if (pid_ <= 0 || ExitCode()) return;
        ::kill(pid_, SIGTERM);
        Wait(limit);
    }

private:
    fs::path log_;
    fs::path rc_;
    fs::path pidFile_;
    pid_t pid_ = 0;
};

// The command of a headless client that signs the fixture account `account`
// in at `server` (started with StartShipped), runs `frames` frames with its
// data under `dir`/data, writes its last frame to `shot` and its output to
// `log`; `extra` arguments go at the end.
inline std::string SignedInClient(const fs::path& dir, const ServerProcess& server, int frames, const fs::path& shot,
                                  const fs::path& log, const std::string& extra = {},
                                  const std::string& account = "dev1") {
    fs::create_directories(dir / "data");
    return "TACTICS_DATA_DIR=" + Quoted(dir / "data") + " SDL_AUDIODRIVER=dummy " + Quoted(Binary("client")) +
           " --headless --frames " + std::to_string(frames) + " --screenshot " + Quoted(shot) + " --server " +
           server.address + " --account " + account + " --content " + server.content + " --accbinder " +
           server.binder + " --publisher " + server.publisher + (extra.empty() ? "" : " " + extra) + " >" +
           Quoted(log) + " 2>&1";
}

// A test beside the development server as StartShipped starts it, in a
// folder of its own: the body does not run when an executable is missing or
// the server does not come up.
class ShippedServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"client", "devserver", "contentpack"})
            ASSERT_TRUE(fs::exists(Binary(tool))) << tool;
        ASSERT_TRUE(server.StartShipped()) << server.Log();
    }

    // Runs the SignedInClient command on this folder and server with its
    // output in `clientLog`; a failure carries the command and that output.
    ::testing::AssertionResult RunSignedIn(int frames, const fs::path& shot, const std::string& extra,
                                           const std::string& account = "dev1") const {
        const std::string command = SignedInClient(dir.path(), server, frames, shot, clientLog, extra, account);
        const int code = std::system(command.c_str());
        if (code == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "exit " << code << ": " << command << "\n" << ReadAll(clientLog);
    }

    testing_support::TempDir dir;
    ServerProcess server{dir.path()};
    const fs::path clientLog = dir.path() / "client.log";
};

// A client's last frame: a picture of the design size with something drawn.
inline void ExpectDesignSizeShot(const fs::path& shot) {
    const auto image = engine::Image::LoadPng(shot);
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(image->Width(), 720);
    EXPECT_EQ(image->Height(), 1280);
    EXPECT_FALSE(image->IsUniform());
}

} // namespace end_to_end
