// The client as scripts/play runs it: the built design bundle laid out by
// contentpack, served by the development server's content side, and the
// client binary started headless with an empty data folder. The first run
// downloads the notice, the index and the bundle and signs in through the
// login scene; the second only reads the notice; a test battle still starts
// with nothing served.

#include "EndToEndProcesses.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Bin(const char* name) { return (fs::path(TACTICS_BIN_DIR) / name).string(); }

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using end_to_end::LinesWith;

// build/bin/devserver with the fixture accounts and player, serving `content`;
// its output goes to a file that the test reads.
class DevServerProcess {
public:
    DevServerProcess(const fs::path& content, const fs::path& log) : log_(log) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return;
        const fs::path resources = testing_support::resourceDir();
        pid_ = testing_support::spawnProcess(
            {Bin("devserver"), "--port", "0", "--verbose", "--player", (resources / "devserver/sample-player.json").string(),
             "--accounts", (resources / "devserver/accounts.json").string(), "--content", content.string()},
            fd, true);
        ::close(fd);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pid_ > 0 && std::chrono::steady_clock::now() < until) {
            const std::string text = ReadFile(log_);
            const std::regex listening(R"(listening on (127\.0\.0\.1:\d+))"), served(R"(content on (\S+))"),
                binder(R"(binder on (\S+))"), publisher(R"(publisher on (\S+))");
            std::smatch a, b, c, d;
            if (std::regex_search(text, a, listening) && std::regex_search(text, b, served) &&
                std::regex_search(text, c, binder) && std::regex_search(text, d, publisher)) {
                address_ = a[1];
                contentUrl_ = b[1];
                binderUrl_ = c[1];
                publisherUrl_ = d[1];
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~DevServerProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    const std::string& Address() const { return address_; }
    const std::string& ContentUrl() const { return contentUrl_; }
    const std::string& BinderUrl() const { return binderUrl_; }
    const std::string& PublisherUrl() const { return publisherUrl_; }
    // The server's lines that contain `part`, in order.
    std::vector<std::string> Lines(const std::string& part) const { return LinesWith(ReadFile(log_), part); }
    // The content server's GETs so far, in order ("/android/update.txt?...").
    std::vector<std::string> Gets() const {
        std::vector<std::string> gets;
        for (const std::string& line : LinesWith(ReadFile(log_), "content GET "))
            gets.push_back(line.substr(line.find("content GET ") + 12));
        return gets;
    }

private:
    fs::path log_;
    int pid_ = -1;
    std::string address_;
    std::string contentUrl_;
    std::string binderUrl_;
    std::string publisherUrl_;
};

class EndToEndTest : public ::testing::Test {
protected:
    // The client binary on `data`; its output (every log line) is returned.
    std::string RunClient(const fs::path& data, const std::string& arguments, const std::string& name) {
        const fs::path log = dir.path() / (name + ".log");
        const std::string command = "TACTICS_DATA_DIR='" + data.string() + "' SDL_AUDIODRIVER=dummy '" + Bin("client") +
                                    "' --headless " + arguments + " >'" + log.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadFile(log);
        return ReadFile(log);
    }
    static std::vector<std::string> Errors(const std::string& output) { return LinesWith(output, "error: "); }

    testing_support::TempDir dir;
};

TEST_F(EndToEndTest, AnEmptyDataFolderDownloadsTheServedDesignDataSignsInAndTheNextRunOnlyReadsTheNotice) {
    const fs::path served = dir.path() / "served";
    const std::string pack = "'" + Bin("contentpack") + "' --out '" + served.string() +
                             "' --build 1 --patch 1 design/en='" +
                             (testing_support::resourceDir() / "asset/design/en.bundle").string() + "' >/dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0) << pack;
    DevServerProcess server(served, dir.path() / "devserver.log");
    ASSERT_FALSE(server.Address().empty()) << ReadFile(dir.path() / "devserver.log");
    ASSERT_FALSE(server.ContentUrl().empty());
    ASSERT_FALSE(server.BinderUrl().empty());
    ASSERT_FALSE(server.PublisherUrl().empty());

    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    const fs::path shot = dir.path() / "out.png";
    // The publisher's start-up names the content server and the binder.
    const std::string arguments = "--frames 600 --screenshot '" + shot.string() + "' --server " + server.Address() +
                                  " --account dev1 --publisher " + server.PublisherUrl();
    const std::string first = RunClient(data, arguments, "first");
    const std::vector<std::string> gets = server.Gets();
    ASSERT_EQ(gets.size(), 3u) << first;
    EXPECT_TRUE(gets[0].starts_with("/android/update.txt?")) << gets[0];
    EXPECT_EQ(gets[1], "/android/1/" + std::string(32, '0'));
    EXPECT_TRUE(std::regex_match(gets[2], std::regex("/android/1/[0-9a-f]{32}"))) << gets[2];
    EXPECT_TRUE(fs::exists(data / "ufc" / fs::path(gets[2]).filename())) << "the bundle is in the cache";
    EXPECT_EQ(LinesWith(first, "design data asset/design/en came from the downloaded bundle").size(), 1u) << first;
    // The login scene came up and (a typed account's sign-in is a
    // development path) signed the account in.
    EXPECT_EQ(LinesWith(first, "login state Title_Ok").size(), 1u) << first;
#ifdef TACTICS_DEVELOPMENT
    EXPECT_EQ(LinesWith(first, "login state Map_Ok").size(), 1u) << first;
#endif
    EXPECT_TRUE(fs::exists(shot));
#ifdef TACTICS_DEVELOPMENT
    // Start-up, the notice, the binder's typed login (token type 3), then the game server's 3, 73, 4.
    const std::vector<std::string> road = server.Lines(" ");
    auto at = [&road](const std::string& part) {
        for (std::size_t i = 0; i < road.size(); ++i)
            if (road[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    const int init = at("publisher initialize -> ok"), notice = at("publisher notice -> ok"),
              binder = at("binder POST k=8 type=3 -> ok"), login = at("request 3 ("), api = at("request 73 ("),
              scene = at("request 4 (");
    EXPECT_GE(init, 0) << ReadFile(dir.path() / "devserver.log");
    EXPECT_LT(init, notice);
    EXPECT_LT(notice, binder);
    EXPECT_LT(binder, login);
    EXPECT_LT(login, api);
    EXPECT_LT(api, scene);
    for (const std::string& line : server.Lines("publisher"))
        EXPECT_EQ(line.find("token"), std::string::npos) << line;
#endif

    const std::string second = RunClient(data, arguments, "second");
    const std::vector<std::string> again = server.Gets();
    ASSERT_EQ(again.size(), 4u) << second;
    EXPECT_TRUE(again[3].starts_with("/android/update.txt?")) << again[3];
    EXPECT_EQ(LinesWith(second, "design data asset/design/en came from the downloaded bundle").size(), 1u) << second;
    EXPECT_EQ(LinesWith(second, "login state Title_Ok").size(), 1u) << second;
#ifdef TACTICS_DEVELOPMENT
    EXPECT_EQ(LinesWith(second, "login state Map_Ok").size(), 1u) << second;
#endif
}

TEST_F(EndToEndTest, APublisherAtAClosedPortStopsAtTheStartUpError) {
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    const std::string output = RunClient(data, "--frames 120 --publisher http://127.0.0.1:1/publisher", "closed");
    // The scene restarts a failed start-up by itself, each time with the same failure.
    EXPECT_FALSE(LinesWith(output, "publisher: initialize failed with -3842").empty()) << output;
    EXPECT_EQ(LinesWith(output, "Orvo Varnel initialization fail.").size(),
              LinesWith(output, "publisher: initialize failed with -3842").size()) << output;
    EXPECT_TRUE(LinesWith(output, "login state Title_Ok").empty()) << output;
}

#ifdef TACTICS_DEVELOPMENT
TEST_F(EndToEndTest, WithNothingServedTheTestBattleStillStarts) {
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    const std::string output = RunClient(data, "--frames 300 --test-battle", "battle");
    EXPECT_EQ(LinesWith(output, "SceneBattle PreloadAssets").size(), 1u) << output;
    EXPECT_TRUE(Errors(output).empty()) << output;
}
#endif

} // namespace
