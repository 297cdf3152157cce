// The asset manager's two costs before login: the cache check of a large
// index whose bundles are all cached (goal: a 5,000-row index under 50 ms),
// and a bundle download over loopback (goal: at least 100 MiB/s for 64 MiB,
// with memory flat: the resident set rises by far less than the bundle).
#include "ResidentSet.h"

#include "assets/QxAssetManager.h"
#include "core/Task.h"
#include "devserver/DevContentServer.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using game::QxAssetManager;

const std::string IndexName(QxAssetManager::IndexStorage);

// A folder of its own under the system's temporary folder, removed at the end.
class Folder {
public:
    explicit Folder(const char* stem) {
        std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
        path_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~Folder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The container of a bundle whose one object holds `text`.
std::vector<std::uint8_t> Container(const std::string& name, const std::string& text) {
    engine::BundleWriter writer(1);
    writer.Add(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    return engine::BundleContainer(writer.Build());
}

std::vector<std::uint8_t> IndexContainer(int version, const nlohmann::json& rows) {
    return Container("version", nlohmann::json{{"Bundles", {{{"Version", version}, {"Assets", rows}}}}}.dump());
}

game::Task coCheck(QxAssetManager& manager, std::string host, int patch, bool& finished) {
    co_yield manager.CheckAndDownloadObjects(std::move(host), patch);
    finished = true;
}

// Runs one check to its end on a fresh manager; false when it did not end.
bool RunCheck(engine::Engine& engine, const std::string& host, int patch, int frameLimit) {
    QxAssetManager& manager = *QxAssetManager::Instance();
    bool finished = false;
    manager.CoroutineWorker().AddParalleledTask(game::RoutinePtr(coCheck(manager, host, patch, finished)));
    for (int frame = 0; frame < frameLimit && !finished; ++frame) engine.Frame(1.0 / 60.0);
    return finished && manager.filesDownloaded == manager.filesDownloading;
}

void ForgetManager(engine::Engine& engine) {
    QxAssetManager::Untouch();
    engine.Frame(1.0 / 60.0);
}

// A local index as new as the patch, listing `rows` bundles that are all in
// the cache at their right length: nothing is fetched, every file is looked at.
void CacheCheckOfAFullCache(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Folder data("tactics-bench-cache");
    ::setenv("TACTICS_DATA_DIR", data.path().c_str(), 1);
    const fs::path cache = data.path() / "ufc";
    nlohmann::json rows = nlohmann::json::array();
    const std::vector<std::uint8_t> served(64, 0x5A);
    for (int i = 0; i < count; ++i) {
        const std::string storage = "b" + std::to_string(i);
        rows.push_back({{"Name", "bench/" + std::to_string(i)}, {"Storage", storage}, {"Flag", 0},
                        {"Size", static_cast<int>(served.size())}});
        // Only the length counts in the check: the prefix, then the served bytes.
        std::vector<std::uint8_t> file(engine::BundleFormat::kCachePrefixSize + served.size(), served.front());
        std::fill_n(file.begin(), engine::BundleFormat::kCachePrefixSize, std::uint8_t{0});
        WriteFile(cache / storage, file);
    }
    WriteFile(cache / IndexName, IndexContainer(3, rows));

    engine::Engine engine;
    for (auto _ : state) {
        if (!RunCheck(engine, "http://127.0.0.1:9/android/", 3, 100)) {
            state.SkipWithError("the check fetched something or did not end");
            break;
        }
        state.PauseTiming();
        ForgetManager(engine);
        state.ResumeTiming();
    }
    state.counters["rows"] = count;
    ::unsetenv("TACTICS_DATA_DIR");
}
BENCHMARK(CacheCheckOfAFullCache)->Arg(5000)->Unit(benchmark::kMillisecond);

// The development server serving a folder, in a process of its own so that
// its copy of the served file is not counted as the client's memory.
class ContentServerProcess {
public:
    explicit ContentServerProcess(const fs::path& folder) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string program = TACTICS_DEVSERVER;
        const std::string dir = folder.string();
        std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>("--content"),
                                   const_cast<char*>(dir.c_str()), nullptr};
        if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::FILE* lines = ::fdopen(out[0], "r");
        char line[256];
        while (pid_ > 0 && lines && std::fgets(line, sizeof line, lines)) {
            const std::string text(line);
            if (text.rfind("content on ", 0) == 0) {
                base_ = text.substr(11, text.find_last_not_of("\r\n") - 10);
                break;
            }
        }
        lines_ = lines;
    }
    ~ContentServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (lines_) std::fclose(lines_);
    }
    // "http://127.0.0.1:<port>/", or empty when it did not start.
    const std::string& BaseUrl() const { return base_; }

private:
    pid_t pid_ = -1;
    std::FILE* lines_ = nullptr;
    std::string base_;
};

// One bundle of `range` MiB from the development content server on loopback,
// into an empty cache each time. The counter is how far the resident set
// rose above its level before each download, sampled every frame.
void BundleDownloadOverLoopback(benchmark::State& state) {
    const std::int64_t bytes = state.range(0) * 1048576;
    Folder data("tactics-bench-data");
    Folder content("tactics-bench-content");
    ::setenv("TACTICS_DATA_DIR", data.path().c_str(), 1);
    int servedSize = 0;
    {
        const std::vector<std::uint8_t> container =
            Container("payload", std::string(static_cast<std::size_t>(bytes), 'x'));
        const std::vector<std::uint8_t> served(container.begin() + engine::BundleFormat::kCachePrefixSize,
                                               container.end());
        WriteFile(content.path() / "android/1/big", served);
        servedSize = static_cast<int>(served.size());
    }
    const nlohmann::json rows = {{{"Name", "bench/big"}, {"Storage", "big"}, {"Flag", 0}, {"Size", servedSize}}};
    const std::vector<std::uint8_t> index = IndexContainer(1, rows);
    WriteFile(content.path() / ("android/1/" + IndexName),
              {index.begin() + engine::BundleFormat::kCachePrefixSize, index.end()});

    ContentServerProcess server(content.path());
    if (server.BaseUrl().empty()) {
        state.SkipWithError("the development server did not start");
        return;
    }
    engine::Engine engine;
    long rise = 0;
    for (auto _ : state) {
        const long before = ResidentBytes();
        QxAssetManager& manager = *QxAssetManager::Instance();
        bool finished = false;
        manager.CoroutineWorker().AddParalleledTask(
            game::RoutinePtr(coCheck(manager, server.BaseUrl() + "android/", 1, finished)));
        // The frames take the time that really passes: the stall time-out
        // counts on the engine's clock.
        auto last = std::chrono::steady_clock::now();
        int frame = 0;
        while (!finished) {
            ++frame;
            const auto now = std::chrono::steady_clock::now();
            engine.Frame(std::chrono::duration<double>(now - last).count());
            last = now;
            // Sampled now and then: reading the process's figures costs a file open.
            if (frame % 32 == 0) rise = std::max(rise, ResidentBytes() - before);
        }
        rise = std::max(rise, ResidentBytes() - before);
        if (manager.filesDownloaded != manager.filesDownloading) {
            state.SkipWithError("the download failed");
            break;
        }
        state.PauseTiming();
        manager.DeleteAssets();
        ForgetManager(engine);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(servedSize) * state.iterations());
    state.counters["rss_rise_MiB"] = double(rise) / 1048576.0;
    ::unsetenv("TACTICS_DATA_DIR");
}
BENCHMARK(BundleDownloadOverLoopback)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
