// Whole solo battles of a sample stage as battle-sim plays them, and their
// replays as replay-check plays them: CPU per battle (goal: under 1 s), the
// replay's speed against the battle's own pace (goal: at least 1,000 times),
// and the memory one battle takes.

#include "battle-sim/BattleSim.h"

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <algorithm>

namespace {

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
        const std::size_t before = bench_support::LiveBytes();
        bench_support::ResetPeak();
        bench_support::ResetAllocatedBytes();
        const auto outcome = game::sim::BattleSim::RunStage(Stage, 5);
        benchmark::DoNotOptimize(outcome.checks.data());
        peak = std::max(peak, bench_support::PeakBytes() - before);
        allocated = std::max(allocated, bench_support::AllocatedBytes());
    }
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["allocated_bytes"] = static_cast<double>(allocated);
}
BENCHMARK(MemoryPerBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
