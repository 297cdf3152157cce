// Update and draw-list building of a busy battle frame: 2,000 sprites (half
// of them moving) and a particle system holding 1,000 live particles, seen by
// one camera. The goal is well under 2 ms per frame, far inside the 33 ms of
// a 30 fps frame. Peak memory is reported as the counter "peak_rss_mb".
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>

namespace {

// Bobs its object between -0.2 and 0.2 in height, one cycle in about 2.1 seconds (2π / 3). It
// marks the sprite's transform as work for each frame.
class Drift final : public engine::Component {
public:
    float phase = 0.0f;

protected:
    void Update() override {
        phase += engine::Time::DeltaTime();
        auto position = GetTransform().LocalPosition();
        // The height is computed afresh from the phase, not added to, so no error builds up; x and
        // z keep their place in the grid.
        position.y = 0.2f * std::sin(phase * 3.0f);
        GetTransform().SetLocalPosition(position);
    }
};

// The scene each benchmark below builds for itself. Member order matters: the renderer refers to
// the device, so it is created after it and destroyed before it, and the engine outlives both. The
// camera and particle pointers are not deleted here.
struct BusyScene {
    engine::Engine engine;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderSystem> renderer;
    engine::Camera* camera = nullptr;
    engine::ParticleSystem* particles = nullptr;

    BusyScene() {
        // One fixed step of 1,000 seconds spans 30,000 frames of 1/30 second, which keeps
        // fixed-step work all but absent from the timings.
        engine::Time::SetFixedDeltaTime(1000.0f);
        // Paints at once, for the painting benchmark below.
        device = engine::RenderDevice::Create({.logicalWidth = 720,
                                               .logicalHeight = 1280,
                                               .headless = true,
                                               .painting = engine::RenderDevice::Painting::EveryFrame});
        // The renderer is not attached to the engine, so the benchmarks ask for queue building or
        // painting themselves.
        renderer = std::make_unique<engine::RenderSystem>(*device);
        auto* cameraObject = engine::GameObject::Create("camera");
        cameraObject->GetTransform().SetPosition({0, 30, -25});
        cameraObject->GetTransform().LookAt({0, 0, 0});
        camera = cameraObject->AddComponent<engine::Camera>();

        auto texture = engine::Texture::FromImage(engine::Image(64, 64, engine::Color::White()), "unit");
        engine::Sprite sprite;
        sprite.texture = texture;
        sprite.rect = {0, 0, 64, 64};
        // 64 pixels at 64 per unit make a sprite one world unit wide, the spacing of the grid
        // below.
        sprite.pixelsPerUnit = 64;
        for (int i = 0; i < 2000; ++i) {
            auto* object = engine::GameObject::Create("sprite");
            // Lays out 50 columns by 40 rows: i = 0 lands at x -25, z -20 and i = 1999 at x 24, z
            // 19. The row needs the integer division i / 50 to happen before the cast.
            object->GetTransform().SetPosition({float(i % 50) - 25.0f, 0.0f, float(i / 50) - 20.0f});
            auto* renderer = object->AddComponent<engine::SpriteRenderer>();
            renderer->SetSprite(sprite);
            // Orders 0, 1 and 2 alternate between neighbours, so creation order is not sorting
            // order.
            renderer->SetSortingOrder(i % 3);
            // The index doubles as the starting phase, so the moving sprites do not bob in unison.
            if (i % 2 == 0) object->AddComponent<Drift>()->phase = float(i);
        }

        auto* fx = engine::GameObject::Create("fx");
        particles = fx->AddComponent<engine::ParticleSystem>();
        auto& settings = particles->Settings();
        settings.maxParticles = 1000;
        settings.rateOverTime = 0.0f;
        settings.bursts = {{0.0f, 1000, 1, 0.01f}};
        settings.startLifetime = 1.0e6f;  // they stay alive for the whole run
        settings.startSpeed = 0.5f;
        settings.sizeOverLifetimeEnabled = true;
        settings.colorOverLifetimeEnabled = true;
        settings.limitVelocityEnabled = true;
        // Comes after the last edit to the settings and before the first frame, which is when the
        // burst is due.
        particles->SettingsChanged();
        fx->AddComponent<engine::ParticleSystemRenderer>();
        // Emits the burst now, because the benchmarks that only build lists or paint do not step
        // the engine and would otherwise see no particles.
        engine.Frame(1.0 / 30.0);
    }
};

long peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, so 204,800 gives 200. It is the peak of the whole
    // process, so benchmarks run earlier count too.
    return usage.ru_maxrss / 1024;
}

void BM_UpdateAndDrawListBuilding(benchmark::State& state) {
    BusyScene scene;
    engine::RenderQueue queue;
    engine::DrawList list;
    for (auto _ : state) {
        scene.engine.Frame(1.0 / 30.0);
        scene.renderer->BuildQueue(*scene.camera, queue);
        // The same list is reused, so it is emptied before each Emit; the triangle counter read
        // after the loop then describes the last frame alone.
        list.Clear();
        queue.Emit(list, {0, 0, 720, 1280});
        benchmark::DoNotOptimize(list.TriangleCount());
    }
    state.counters["particles"] = double(scene.particles->ParticleCount());
    state.counters["triangles"] = double(list.TriangleCount());
    state.counters["peak_rss_mb"] = double(peakResidentMegabytes());
}
BENCHMARK(BM_UpdateAndDrawListBuilding)->Unit(benchmark::kMillisecond);

void BM_UpdateOnly(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) scene.engine.Frame(1.0 / 30.0);
}
BENCHMARK(BM_UpdateOnly)->Unit(benchmark::kMillisecond);

// The engine stands still, so each iteration rebuilds the same view. Together with BM_UpdateOnly
// this splits the combined time into its two parts.
void BM_DrawListBuildingOnly(benchmark::State& state) {
    BusyScene scene;
    engine::RenderQueue queue;
    engine::DrawList list;
    for (auto _ : state) {
        scene.renderer->BuildQueue(*scene.camera, queue);
        list.Clear();
        queue.Emit(list, {0, 0, 720, 1280});
        benchmark::DoNotOptimize(list.TriangleCount());
    }
}
BENCHMARK(BM_DrawListBuildingOnly)->Unit(benchmark::kMillisecond);

// For scale: what the software renderer then takes to paint that frame.
void BM_SoftwarePaintOfTheFrame(benchmark::State& state) {
    BusyScene scene;
    // Relies on the device's EveryFrame painting; with painting left pending, this loop would not
    // time the painter.
    for (auto _ : state) scene.renderer->RenderFrame();
}
BENCHMARK(BM_SoftwarePaintOfTheFrame)->Unit(benchmark::kMillisecond);

} // namespace
