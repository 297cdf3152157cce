// Whole solo battles of a sample stage as battle-sim plays them, and their
// replays as replay-check plays them: CPU per battle (goal: under 1 s), the
// replay's speed against the battle's own pace (goal: at least 1,000 times),
// and the memory one battle takes.

#include "battle-sim/BattleSim.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Every allocation of the process, counted while a battle is measured.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> allocatedBytes{0};

void* Allocate(std::size_t size)
{
    // The size is kept in front of the block, so that delete can count it.
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block)
        throw std::bad_alloc();
    *block = size;
    const std::size_t live = liveBytes.fetch_add(size) + size;
    allocatedBytes.fetch_add(size);
    std::size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void Release(void* pointer)
{
    if (!pointer)
        return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    liveBytes.fetch_sub(*block);
    std::free(block);
}

constexpr int Stage = 105;

bool Loaded()
{
    std::string error;
    static const bool loaded = game::sim::BattleSim::LoadDesignData(TACTICS_DEFAULT_RESOURCE_DIR, error);
    return loaded;
}

void WholeSoloBattle(benchmark::State& state)
{
    if (!Loaded()) {
        state.SkipWithError("no design data; build the resources first");
        return;
    }
    std::int32_t seed = 1;
    int subTurns = 0;
    for (auto _ : state) {
        const auto outcome = game::sim::BattleSim::RunStage(Stage, seed++);
        subTurns += outcome.subTurns;
        benchmark::DoNotOptimize(outcome.checks.data());
    }
    state.counters["sub_turns"] = benchmark::Counter(subTurns, benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeSoloBattle)->Unit(benchmark::kMillisecond);

void ReplayCheckAgainstTheBattlesPace(benchmark::State& state)
{
    if (!Loaded()) {
        state.SkipWithError("no design data; build the resources first");
        return;
    }
    const auto live = game::sim::BattleSim::RunStage(Stage, 5);
    // The battle's own pace: its frames as a player's device shows them.
    const double battleSeconds = static_cast<double>(live.frames) * game::sim::BattleSim::FrameSeconds;
    for (auto _ : state) {
        const auto replay = game::sim::BattleSim::PlayReplay(live.replay);
        benchmark::DoNotOptimize(replay.checks.data());
    }
    state.counters["times_battle_pace"] =
        benchmark::Counter(battleSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ReplayCheckAgainstTheBattlesPace)->Unit(benchmark::kMillisecond);

void MemoryPerBattle(benchmark::State& state)
{
    if (!Loaded()) {
        state.SkipWithError("no design data; build the resources first");
        return;
    }
    std::size_t peak = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = liveBytes.load();
        peakBytes.store(before);
        allocatedBytes.store(0);
        const auto outcome = game::sim::BattleSim::RunStage(Stage, 5);
        benchmark::DoNotOptimize(outcome.checks.data());
        peak = std::max(peak, peakBytes.load() - before);
        allocated = std::max(allocated, allocatedBytes.load());
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["allocated_bytes"] = static_cast<double>(allocated);
}
BENCHMARK(MemoryPerBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
