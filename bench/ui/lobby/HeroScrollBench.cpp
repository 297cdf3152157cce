// The hero carousel with 60 cards, kept sliding: one frame places every
// card on its curves and moves the ring. Goal: under 50 us a frame.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "player/equip/ManagerHero.h"
#include "ui/lobby/home/HeroScroll.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Builds the carousel directly from components, with no template or resource folder, and times
// whole engine frames while a slide runs.
void BM_HeroScrollSlidingFrame60Cards(benchmark::State& state)
{
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIPanel>();
    root->AddComponent<engine::UICamera>();
    engine::GameObject* object = engine::GameObject::Create("HeroScroller", &root->GetTransform());
    object->AddComponent<engine::UIPanel>();
    auto* scroll = object->AddComponent<game::HeroScroll>();
    scroll->size = {760.0f, 120.0f, 0.0f};
    std::vector<std::unique_ptr<game::SingleHero>> heroes;
    std::vector<game::SingleHero*> list;
    for (int id = 1; id <= 60; ++id) {
        // `heroes` owns the records and `list` only points at them; the pointers stay valid as the
        // vector grows, since each hero has its own heap allocation.
        heroes.push_back(std::make_unique<game::SingleHero>(id));
        list.push_back(heroes.back().get());
    }
    engine.Frame(1.0 / 30.0);
    scroll->SetHeroList(list);
    // One second of engine time passes before the timing starts.
    for (int frame = 0; frame < 30; ++frame)
        engine.Frame(1.0 / 30.0);
    for (auto _ : state) {
        // A slide that has ended is started again at once, so the loop does not go on to time a
        // carousel at rest; the restart itself is inside the timing.
        if (!scroll->IsSwipeing())
            scroll->SetSlide(5);
        engine.Frame(1.0 / 30.0);
        benchmark::DoNotOptimize(scroll->SlideValue());
    }
}
BENCHMARK(BM_HeroScrollSlidingFrame60Cards)->Unit(benchmark::kMicrosecond);

} // namespace
