/*
 * Builds bundles and version indexes in memory, lays them out on disk as a content server hands
 * them out, and gives tests an engine whose cache and resources live in temporary folders. A test
 * serves its bundles first, because the index rows need the sizes that Serve returns, and then
 * serves the index naming them. It starts coCheck on the asset manager and steps frames until the
 * finished flag is set. The environment variable and the resource root are process-wide, so two
 * worlds must not be alive together.
 */
#pragma once

#include "assets/QxAssetManager.h"
#include "core/Task.h"
#include "engine/bundle/BundleFormat.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace assets_testing {

inline std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

inline void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> BundleOf(std::vector<std::pair<std::string, std::string>> objects,
                                          std::uint32_t version = 1) {
    engine::BundleWriter writer(version);
    for (auto& [name, text] : objects) writer.Add(name, Bytes(text));
    return writer.Build();
}

// A row of the bundle version index.
struct Row {
    std::string name;
    std::string storage;
    int size;  // -1 for the served file's own size
    int flag = 0;
};

// Lays a bundle's container out as the content server serves it (without its
// first 28 bytes); the served size.
inline int Serve(const std::filesystem::path& file, const std::vector<std::uint8_t>& bundle) {
    const std::vector<std::uint8_t> container = engine::BundleContainer(bundle);
    // The cache puts these bytes back in front of a download, so a file served as 300 bytes is 328
    // bytes long in the cache.
    const std::vector<std::uint8_t> served(container.begin() + engine::BundleFormat::kCachePrefixSize, container.end());
    WriteFile(file, served);
    return static_cast<int>(served.size());
}

inline std::vector<std::uint8_t> IndexBundle(const std::vector<std::pair<int, std::vector<Row>>>& blocks) {
    nlohmann::json bundles = nlohmann::json::array();
    for (const auto& [version, rows] : blocks) {
        nlohmann::json assets = nlohmann::json::array();
        // Size is written as given, not measured, so a test can announce a size that the served
        // file does not have.
        for (const Row& row : rows)
            assets.push_back({{"Name", row.name}, {"Storage", row.storage}, {"Flag", row.flag}, {"Size", row.size}});
        bundles.push_back({{"Version", version}, {"Assets", assets}});
    }
    // The index is itself a bundle, with one object of the form
    // {"Bundles":[{"Version":3,"Assets":[...]}]}.
    return BundleOf({{"version", nlohmann::json{{"Bundles", bundles}}.dump()}});
}

// The index of a patch under a content folder ("android/<patch>/000...").
inline void ServeIndex(const std::filesystem::path& content, int patch,
                       const std::vector<std::pair<int, std::vector<Row>>>& blocks) {
    Serve(content / ("android/" + std::to_string(patch) + "/" + std::string(game::QxAssetManager::IndexStorage)),
          IndexBundle(blocks));
}

// The host is taken by value because a coroutine keeps its parameters in its own frame; the two
// references must outlive the routine. The flag turns true when the check ends, even if a download
// failed.
inline game::Task coCheck(game::QxAssetManager& manager, std::string host, int patch, bool& finished) {
    co_yield manager.CheckAndDownloadObjects(std::move(host), patch);
    finished = true;
}

// An engine with a data folder and a resource folder of the test's own, and
// the asset manager on it.
class AssetTestWorld : public ::testing::Test {
protected:
    AssetTestWorld() {
        ::setenv("TACTICS_DATA_DIR", data.path().c_str(), 1);
        previousRoot = engine::ResourceStore::Shared().Root();
        engine::ResourceStore::Shared().SetRoot(resources.path());
    }
    ~AssetTestWorld() override {
        // The manager is let go while the engine can still step a frame. The members then fall in
        // reverse order, the engine before the folders it works in.
        game::QxAssetManager::Untouch();
        Run(1);
        engine::ResourceStore::Shared().SetRoot(previousRoot);
    }

    game::QxAssetManager& Manager() { return *game::QxAssetManager::Instance(); }
    void Resource(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        WriteFile(resources.path() / path, bytes);
    }
    void Run(int frames, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < frames; ++i) engine.Frame(seconds);
    }

    testing_support::TempDir data;
    testing_support::TempDir resources;
    std::filesystem::path previousRoot;
    engine::Engine engine;
};

} // namespace assets_testing
