#pragma once

#include "assets/QxAssetManager.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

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
