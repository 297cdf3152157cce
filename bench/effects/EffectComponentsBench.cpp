// The effect components' per-frame work: a modifier pass over 1,000
// particles (goal: under 0.1 ms), a mesh progress bar build of 100 samples
// (goal: under 0.05 ms) and a mesh trail update of 100 points (goal: under
// 0.1 ms); none allocates once warm (goal: 0 allocations per pass, counted
// by the operator new of this program).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "effects/AdvanceTrail.h"
#include "effects/MeshProgress.h"
#include "effects/ParticleModifiers.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace {

// Averages the allocations made since `before` over the timed iterations. Take `before` as the
// last step ahead of the loop and call this right after it, so set-up and warm-up stay out of the
// figure.
void CountAllocations(benchmark::State& state, std::uint64_t before)
{
    // The right side is evaluated first, so the map entry created for the counter is not counted.
    // Holding the divisor to at least 1 avoids dividing by zero; 30 allocations over 10 passes
    // read as 3.
    state.counters["allocs_per_pass"] =
        double(bench_support::Allocations() - before) / double(std::max<std::int64_t>(state.iterations(), 1));
}

void BM_ModifierPassOverAThousandParticles(benchmark::State& state)
{
    engine::Engine engine;
    auto* object = engine::GameObject::Create("fx");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    auto& settings = system->Settings();
    settings.maxParticles = 1000;
    // With no steady emission, the burst alone has to fill the system up to its limit, which the
    // count check below confirms.
    settings.rateOverTime = 0.0f;
    settings.startLifetime = 1000.0f;
    settings.bursts = {{0.0f, 1000, 1, 0.01f}};
    system->SettingsChanged();
    auto* noise = object->AddComponent<game::ParticleNoiseVelocity>();
    noise->updateMode = game::ParticleNoiseVelocity::UpdateMode::Current;
    // This frame lets the burst go off. The loop does not step the engine again, so every pass
    // works on the same particles and the system's own update stays out of the time.
    engine.Frame(1.0 / 60.0);
    if (system->ParticleCount() != 1000) state.SkipWithError("the burst did not fill the system");
    // An untimed pass, so storage set up on first use is not charged to the timed ones.
    noise->UpdateInternal();
    const std::uint64_t before = bench_support::Allocations();
    for (auto _ : state) noise->UpdateInternal();
    CountAllocations(state, before);
}
BENCHMARK(BM_ModifierPassOverAThousandParticles)->Unit(benchmark::kMicrosecond);

void BM_MeshProgressBuildOfAHundredSamples(benchmark::State& state)
{
    engine::Engine engine;
    auto* object = engine::GameObject::Create("bar");
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshRenderer>();
    auto* bar = object->AddComponent<game::MeshProgress>();
    auto* from = engine::GameObject::Create("from", &object->GetTransform());
    auto* to = engine::GameObject::Create("to", &object->GetTransform());
    to->GetTransform().SetLocalPosition({9.9f, 0, 0});  // 99 steps and the end: 100 samples
    bar->points = {&from->GetTransform(), &to->GetTransform()};
    bar->SetValue(0.5f);
    // No frame is run here, so the component is prepared and updated by hand, after the filter and
    // renderer have been added.
    bar->CacheComponents();
    bar->UpdateMesh();
    bar->UpdateMesh();
    if (bar->WorldSamples().size() != 100u) state.SkipWithError("not 100 samples");
    const std::uint64_t before = bench_support::Allocations();
    for (auto _ : state) bar->UpdateMesh();
    CountAllocations(state, before);
}
BENCHMARK(BM_MeshProgressBuildOfAHundredSamples)->Unit(benchmark::kMicrosecond);

void BM_AdvanceTrailUpdateOfAHundredPoints(benchmark::State& state)
{
    engine::Engine engine;
    // A camera to weld on screen with, a little way off.
    auto* view = engine::GameObject::Create("Main Camera");
    view->SetTag("MainCamera");
    view->GetTransform().SetPosition({5.0f, 2.0f, -10.0f});
    view->AddComponent<engine::Camera>();
    auto* object = engine::GameObject::Create("trail");
    auto* trail = object->AddComponent<game::AdvanceTrail>();
    trail->lifetime = 1000.0f;
    trail->relativeDirection = game::AdvanceTrail::RelativeDirection::Y;
    // One point is expected per move: x runs from 0.1 to 10.0 in steps of 0.1, while z climbs from
    // 0 to 0.3 and drops back every seven points, so the trail bends.
    for (int i = 0; i < 100; ++i) {
        object->GetTransform().SetPosition({float(i + 1) * 0.1f, 0.0f, float(i % 7) * 0.05f});
        trail->CalcTrailPositions();
    }
    if (trail->GetPoints().size() != 100u) state.SkipWithError("not 100 points");
    trail->CalcTrailPositions();
    // Writing a counter can allocate its map entry, so this comes before the baseline is taken.
    state.counters["welded_points"] = double(trail->Points().Length());
    const std::uint64_t before = bench_support::Allocations();
    for (auto _ : state) trail->CalcTrailPositions();
    CountAllocations(state, before);
}
BENCHMARK(BM_AdvanceTrailUpdateOfAHundredPoints)->Unit(benchmark::kMicrosecond);

} // namespace
