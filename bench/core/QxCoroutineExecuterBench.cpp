#include "core/QxCoroutineExecuter.h"
#include "core/Task.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

constexpr int NodeCount = 1000;

game::Task coCountFrames(long& frames) {
    for (;;) {
        ++frames;
        co_yield nullptr;
    }
}

// One executor step over 1,000 linked nodes, each resuming a routine that
// waits for the next frame: the per-frame cost of a busy panel or board.
void ExecutorStepOverLinkedNodes(benchmark::State& state) {
    game::QxCoroutineExecuter executor;
    std::vector<long> frames(NodeCount, 0);
    for (long& counter : frames) executor + coCountFrames(counter);
    for (auto _ : state) {
        executor.Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NodeCount);
}
BENCHMARK(ExecutorStepOverLinkedNodes);

// The same step over routines written as plain Routine classes (the shape of
// wait objects and awaitable requests): the scheduler's own share of the cost.
class FrameCounter final : public game::Routine {
public:
    explicit FrameCounter(long& frames) : frames_(frames) {}
    bool Step() override {
        ++frames_;
        return true;
    }

private:
    long& frames_;
};

void ExecutorStepOverPlainRoutines(benchmark::State& state) {
    game::QxCoroutineExecuter executor;
    std::vector<long> frames(NodeCount, 0);
    for (long& counter : frames) executor + std::make_shared<FrameCounter>(counter);
    for (auto _ : state) {
        executor.Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NodeCount);
}
BENCHMARK(ExecutorStepOverPlainRoutines);

// The yardstick: the same amount of work as a plain loop of std::function calls.
void PlainLoopOverFunctions(benchmark::State& state) {
    std::vector<long> frames(NodeCount, 0);
    std::vector<std::function<bool()>> calls;
    calls.reserve(NodeCount);
    for (long& counter : frames) {
        calls.emplace_back([&counter] {
            ++counter;
            return true;
        });
    }
    for (auto _ : state) {
        for (auto& call : calls) benchmark::DoNotOptimize(call());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NodeCount);
}
BENCHMARK(PlainLoopOverFunctions);

} // namespace
