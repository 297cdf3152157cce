/*
 * Times the two forms of Next on a generator constructed with the fixed argument 1, one call per
 * iteration, so items per second reads as calls per second.
 */
#include <benchmark/benchmark.h>

#include "core/Random.h"

namespace {

void RandomNext(benchmark::State& state)
{
    game::QxRandom::Random random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.Next());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomNext);

void RandomNextInRange(benchmark::State& state)
{
    game::QxRandom::Random random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.Next(-50, 50));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RandomNextInRange);

} // namespace
