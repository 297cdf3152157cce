#include "support/TestSupport.h"

#include "engine/core/Time.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <system_error>
#include <unistd.h>

namespace testing_support {
namespace {

// Tests never read or write the developer's own settings: unless the run names
// a data folder, the engine's data folder is one of the test runs'.
[[maybe_unused]] const bool dataFolderIsolated = [] {
    const auto folder = std::filesystem::temp_directory_path() / ("tactics-test-data-" + std::to_string(::getuid()));
    ::setenv("TACTICS_DATA_DIR", folder.c_str(), 0);
    return true;
}();

} // namespace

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

void stepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) engine::Time::BeginFrame(seconds);
}

std::filesystem::path resourceDir() { return TACTICS_RESOURCE_DIR; }
std::filesystem::path testDataDir() { return TACTICS_TEST_DATA_DIR; }

} // namespace testing_support
