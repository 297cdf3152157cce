#include "support/TestSupport.h"

#include "engine/core/Time.h"

#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <random>
#include <spawn.h>
#include <system_error>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device device;
    auto name = "tactics-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(device());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

// Tests never read or write the developer's own settings, nor each other's:
// unless the run names a data folder, each test process has its own, removed
// when the process ends. (One folder shared by every run let a test's stored
// language, or a setting left by an interrupted run, reach tests running
// beside it and every later run.)
[[maybe_unused]] const bool dataFolderIsolated = [] {
    if (const char* named = std::getenv("TACTICS_DATA_DIR"); named && *named) return true;
    static TempDir folder;
    ::setenv("TACTICS_DATA_DIR", folder.path().c_str(), 1);
    return true;
}();

} // namespace

void stepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) engine::Time::BeginFrame(seconds);
}

std::filesystem::path resourceDir() { return TACTICS_RESOURCE_DIR; }
std::filesystem::path testDataDir() { return TACTICS_TEST_DATA_DIR; }

int spawnProcess(const std::vector<std::string>& arguments, int outputFd, bool withStderr)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
        if (withStderr) posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int closedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace testing_support
