// The hero equipment screen's hot paths, for a hero with 5 weapon pages and
// 5 rune pages of 13 runes each:
// - the Equipment face redrawn, with the loadout stored (goal: under 0.2 ms;
//   it runs on every push of the hero, weapon and money messages);
// - the Rune face redrawn on a full 13-rune page (goal: under 0.1 ms);
// - a skin step, both cards refilled, and the shown skin set again (goal:
//   under 0.1 ms each).
// A redraw iteration is one frame of the panel with its dirty mark. The
// "allocations" counters are per iteration: once the resource names are
// loaded a redraw or a step makes no objects.
#include "AllocationCounter.h"
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "scenes/SceneStage.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/equip/PanelHeroEquip.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Loads the sample design data, gives hero 2 its five full pages of each
// kind and opens its equipment screen on `mode`; null (with the benchmark
// skipped) when the resources are not built.
game::PanelHeroEquip* OpenHeroTwo(engine::Engine& engine, benchmark::State& state, game::eheroEqMode mode) {
    engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
    game::DesignAssetSource::SetCurrent(std::make_shared<game::ResourceFolderAssetSource>(TACTICS_RESOURCE_DIR));
    game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
    game::GameData::Instance().LoadDesignDataFromBundle("en");
    game::ManagerWeapon::Instance().Reload();
    game::ManagerRune::Instance().Reload();
    game::ManagerHero::Instance().Reload();
    game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
    game::RegisterHeroComponents(engine::ComponentRegistry::Shared());
    game::SingleHero* hero = game::ManagerHero::Instance().GetItem(2);
    if (!hero) {
        state.SkipWithError("no hero 2 in the design data; build the resources first");
        return nullptr;
    }
    for (int id : {5001, 5002, 5003, 5013, 5021, 5022, 5051, 5052}) game::ManagerWeapon::Instance().GetItem(id)->Count(2);
    for (int id = 1; id <= 9; ++id) game::ManagerRune::Instance().GetItem(id)->Count = 4;
    hero->isBought = true;
    hero->SetWeaponPageCount(5);
    hero->RunePageCount(5);
    for (int i = 0; i < 5; ++i) {
        hero->GetWeaponPage(i)->SlotLimit(12);
        hero->GetWeaponPage(i)->EquipList = {5001, 5002, 5003, 5013, 5021, 5022, 5051, 5052, 5001, 5002, 5003, 5013};
        for (int slot = 0; slot < 13; ++slot) hero->GetRunePage(i)->SetRuneID(slot, 1 + slot % 9);
    }
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>()->SetManualHeight(1024);
    root->AddComponent<game::SceneStage>()->SetUICamera(root);
    engine.Frame(1.0 / 30.0);
    game::PanelManager& panels = *game::PanelManager::Instance();
    game::HeroEquipPram pram;
    pram.HeroID = 2;
    pram.heroEqMode = mode;
    panels.LoadPanelAndActive(game::PanelHeroEquip::PanelName, root, pram);
    for (int frame = 0; frame < 30; ++frame) engine.Frame(1.0 / 30.0);
    auto* screen = panels.GetPanel<game::PanelHeroEquip>(game::PanelHeroEquip::PanelName);
    if (!screen || !screen->Hero) {
        state.SkipWithError("no hero equipment template; build the resources first");
        return nullptr;
    }
    return screen;
}

void Redraw(benchmark::State& state, game::eheroEqMode mode) {
    engine::Engine engine;
    game::PanelHeroEquip* screen = OpenHeroTwo(engine, state, mode);
    if (!screen) return;
    // One redraw first, so that every resource name is loaded.
    screen->MarkUIDirty();
    engine.Frame(1.0 / 30.0);
    const std::uint64_t allocations = bench_support::Allocations();
    for (auto _ : state) {
        screen->MarkUIDirty();
        engine.Frame(1.0 / 30.0);
        benchmark::DoNotOptimize(screen->IsDirty());
    }
    state.counters["allocations"] =
        benchmark::Counter(double(bench_support::Allocations() - allocations) / double(state.iterations()));
    game::DesignAssetSource::SetCurrent(nullptr);
}

void BM_HeroEquipRedrawFivePages(benchmark::State& state) { Redraw(state, game::eheroEqMode::Weapon); }
BENCHMARK(BM_HeroEquipRedrawFivePages)->Unit(benchmark::kMicrosecond);

void BM_HeroEquipRedrawThirteenRunePage(benchmark::State& state) { Redraw(state, game::eheroEqMode::Rune); }
BENCHMARK(BM_HeroEquipRedrawThirteenRunePage)->Unit(benchmark::kMicrosecond);

// Skin steps on hero 2's screen, which shows two skins: `other` steps to the
// other skin (both cards refilled), else the shown skin is set again (the
// resource names stay, so nothing is made).
void SkinSteps(benchmark::State& state, bool other) {
    engine::Engine engine;
    game::PanelHeroEquip* screen = OpenHeroTwo(engine, state, game::eheroEqMode::Weapon);
    if (!screen) return;
    if (screen->_curSkinList.size() < 2) {
        state.SkipWithError("hero 2 needs two skins in the design data");
        return;
    }
    auto step = [screen, other] {
        if (other) screen->_currentSkinPage = 1 - screen->_currentSkinPage;
        screen->_skinInit = true;
        screen->setCurrentSkin();
    };
    // Both skins once first, so that every resource name is loaded.
    step();
    step();
    const std::uint64_t allocations = bench_support::Allocations();
    for (auto _ : state) {
        step();
        benchmark::DoNotOptimize(screen->_currentSkinPage);
    }
    state.counters["allocations"] =
        benchmark::Counter(double(bench_support::Allocations() - allocations) / double(state.iterations()));
    game::DesignAssetSource::SetCurrent(nullptr);
}

void BM_HeroEquipSkinStep(benchmark::State& state) { SkinSteps(state, true); }
BENCHMARK(BM_HeroEquipSkinStep)->Unit(benchmark::kMicrosecond);

void BM_HeroEquipSkinSetAgain(benchmark::State& state) { SkinSteps(state, false); }
BENCHMARK(BM_HeroEquipSkinSetAgain)->Unit(benchmark::kMicrosecond);

} // namespace
