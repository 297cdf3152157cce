#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override {
        angle += engine::Time::DeltaTime();
        GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
};

class Idle : public engine::Component {};

engine::Routine Tick(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

// One frame over many objects, each with a component that turns its
// transform, half of them below a parent (two-level hierarchy).
void FrameOverObjects(benchmark::State& state) {
    engine::Engine engine;
    engine::Time::SetFixedDeltaTime(0.02f);
    const int count = static_cast<int>(state.range(0));
    engine::Transform* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = engine::GameObject::Create("object", i % 2 ? parent : nullptr);
        object->AddComponent<Spinner>();
        object->AddComponent<Idle>();
        if (i % 2 == 0) parent = &object->GetTransform();
    }
    engine.Frame(1.0 / 30.0);
    for (auto _ : state) {
        engine.Frame(1.0 / 30.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOverObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Routines waiting one frame each: the cost of the routine phase.
void FrameOverRoutines(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    int ticks = 0;
    Idle* host = engine::GameObject::Create("host")->AddComponent<Idle>();
    for (int i = 0; i < count; ++i) host->StartRoutine(Tick(ticks));
    for (auto _ : state) {
        engine.Frame(1.0 / 30.0);
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOverRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Reading world positions at the end of a chain after the root moved: the
// cached matrices are rebuilt once per change, not once per read.
void WorldPositionOfADeepChain(benchmark::State& state) {
    engine::Engine engine;
    engine::Transform* root = &engine::GameObject::Create("root")->GetTransform();
    engine::Transform* leaf = root;
    for (int i = 0; i < 32; ++i) {
        leaf = &engine::GameObject::Create("link", leaf)->GetTransform();
        leaf->SetLocalPosition({1.0f, 0.0f, 0.0f});
    }
    float x = 0.0f;
    for (auto _ : state) {
        root->SetLocalPosition({x, 0.0f, 0.0f});
        x += 0.001f;
        for (int read = 0; read < 8; ++read) benchmark::DoNotOptimize(leaf->Position());
    }
}
BENCHMARK(WorldPositionOfADeepChain);

} // namespace
