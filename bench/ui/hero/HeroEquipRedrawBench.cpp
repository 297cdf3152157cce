// The hero equipment screen's Equipment face redrawn, with the loadout
// stored, for a hero with 5 weapon pages and 5 rune pages. Goal: under
// 0.2 ms a redraw (it runs on every push of the hero, weapon and money
// messages). Each iteration is one frame of the panel with its dirty mark.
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
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/PanelManager.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/equip/PanelHeroEquip.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_HeroEquipRedrawFivePages(benchmark::State& state) {
    engine::Engine engine;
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
        return;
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
    pram.heroEqMode = game::eheroEqMode::Weapon;
    panels.LoadPanelAndActive(game::PanelHeroEquip::PanelName, root, pram);
    for (int frame = 0; frame < 30; ++frame) engine.Frame(1.0 / 30.0);
    auto* screen = panels.GetPanel<game::PanelHeroEquip>(game::PanelHeroEquip::PanelName);
    if (!screen || !screen->Hero) {
        state.SkipWithError("no hero equipment template; build the resources first");
        return;
    }
    for (auto _ : state) {
        screen->MarkUIDirty();
        engine.Frame(1.0 / 30.0);
        benchmark::DoNotOptimize(screen->IsDirty());
    }
    game::DesignAssetSource::SetCurrent(nullptr);
}
BENCHMARK(BM_HeroEquipRedrawFivePages)->Unit(benchmark::kMicrosecond);

} // namespace
