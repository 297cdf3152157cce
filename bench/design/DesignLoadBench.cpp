// Loading and indexing the whole "en" design bundle, against only reading its
// bytes from a warm page cache (goal: within 4x of the read). The memory the
// loaded tables hold is reported as a counter.
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "engine/bundle/BundleReader.h"
#include "engine/core/ResourceStore.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <vector>

namespace {

std::filesystem::path BundlePath() {
    return engine::ResourceStore::DefaultRoot() / "asset" / "design" / "en.bundle";
}

// Bytes of the heap in use: the tables live there, and pages freed by the
// read benchmark would hide them from a resident-set count.
long HeapBytesInUse() { return static_cast<long>(::mallinfo2().uordblks); }

void ReadBundleBytes(benchmark::State& state) {
    const auto path = BundlePath();
    std::size_t size = 0;
    for (auto _ : state) {
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        std::vector<char> bytes(static_cast<std::size_t>(file.tellg()));
        file.seekg(0);
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    if (size == 0) state.SkipWithError("the en bundle is missing: build the resources first");
    state.SetBytesProcessed(static_cast<std::int64_t>(size) * state.iterations());
}
BENCHMARK(ReadBundleBytes)->Unit(benchmark::kMicrosecond);

// What loading reads: the directory, then every table asset with its checksum.
void ReadBundleAssets(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        engine::BundleReader reader;
        std::string error;
        if (!reader.Open(BundlePath(), &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        size = 0;
        for (const auto& name : reader.Names()) size += reader.View(name)->size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(size) * state.iterations());
}
BENCHMARK(ReadBundleAssets)->Unit(benchmark::kMicrosecond);

// What loading does once the bytes are read and checked: decoding and
// indexing every table, nothing installed. With the two above it splits a
// load into its parts.
void DecodeAndIndexTables(benchmark::State& state) {
    engine::BundleReader reader;
    std::string error;
    if (!reader.Open(BundlePath(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const auto& tables = game::GameData::Instance().DesignTables();
    std::vector<std::span<const std::uint8_t>> assets;
    for (const auto& define : tables) {
        auto bytes = reader.View(define.dataType, &error);
        if (!bytes) {
            state.SkipWithError(("the en bundle has no " + define.dataType).c_str());
            return;
        }
        assets.push_back(*bytes);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < tables.size(); ++i) {
            auto table = tables[i].decode(assets[i], &error);
            if (table) table->Init();
            benchmark::DoNotOptimize(table.get());
        }
    }
}
BENCHMARK(DecodeAndIndexTables)->Unit(benchmark::kMicrosecond);

void LoadAndIndexBundle(benchmark::State& state) {
    game::DesignAssetSource::SetCurrent(std::make_shared<game::ResourceFolderAssetSource>());
    auto& registry = game::GameData::Instance();
    // The first load of the process: what the tables hold once installed.
    static const long tableBytes = [&] {
        const long before = HeapBytesInUse();
        registry.LoadDesignDataFromBundle("en");
        return HeapBytesInUse() - before;
    }();
    if (!registry.GetStageData(3)) state.SkipWithError("the en bundle did not load");
    for (auto _ : state) {
        registry.LoadDesignDataFromBundle("en");
        benchmark::DoNotOptimize(registry.GetSkillData(2101));
    }
    std::ifstream file(BundlePath(), std::ios::binary | std::ios::ate);
    state.SetBytesProcessed(static_cast<std::int64_t>(file.tellg()) * state.iterations());
    state.counters["heap_bytes_of_tables"] = static_cast<double>(tableBytes);
}
BENCHMARK(LoadAndIndexBundle)->Unit(benchmark::kMicrosecond);

} // namespace
