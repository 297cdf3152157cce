// A card screen's redraw over a large inventory: the weapon inventory over
// 1,000 weapons and the rune inventory over 500 runes, each with two filter
// switches and two search words, so the list test runs on every record and
// a page of cards is filled. Goal: under 1 ms a redraw (filter clicks,
// typing and every weapon or rune message redraw it). Each iteration is one
// frame of the screen with its dirty mark.
#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "design/RunesDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "scenes/SceneStage.h"
#include "panels/FrameworkComponents.h"
#include "panels/ItemFilter.h"
#include "panels/PanelManager.h"
#include "ui/hero/HeroComponents.h"
#include "ui/hero/cards/PanelRune.h"
#include "ui/hero/cards/PanelWeapon.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The loaded table's rows repeated under new ids up to `count` rows; the ids
// step by ten, so that each weapon is a base weapon of its own (the last
// digit names a variant).
template <class Table, class Row>
bool InstallRepeated(int count, int firstId) {
    const Table* loaded = Table::Instance();
    if (!loaded || loaded->DataList.empty()) return false;
    std::vector<Row> rows = loaded->DataList;
    const std::size_t base = rows.size();
    for (int i = 0; static_cast<int>(rows.size()) < count; ++i) {
        Row row = rows[static_cast<std::size_t>(i) % base];
        row.id = firstId + 10 * i;
        rows.push_back(row);
    }
    auto table = std::make_shared<Table>();
    table->DataList = std::move(rows);
    table->Init();
    table->Touch();
    return true;
}

struct World {
    engine::Engine engine;
    engine::GameObject* root = nullptr;

    World() {
        engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
        game::DesignAssetSource::SetCurrent(std::make_shared<game::ResourceFolderAssetSource>(TACTICS_RESOURCE_DIR));
        game::GameDataInternal::Instance().LoadDesignDataFromAsset("en");
        game::GameData::Instance().LoadDesignDataFromBundle("en");
        game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
        game::RegisterHeroComponents(engine::ComponentRegistry::Shared());
        root = engine::GameObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>()->SetManualHeight(1024);
        root->AddComponent<game::SceneStage>()->SetUICamera(root);
        engine.Frame(1.0 / 30.0);
    }
    ~World() { game::DesignAssetSource::SetCurrent(nullptr); }

    template <class Screen>
    Screen* Open(const char* name) {
        game::PanelManager& panels = *game::PanelManager::Instance();
        panels.LoadPanelAndActive(name, root, {});
        for (int frame = 0; frame < 30; ++frame) engine.Frame(1.0 / 30.0);
        return panels.GetPanel<Screen>(name);
    }
    // Two switches and two words, as a player narrows the list.
    void Narrow(game::PanelCardScreen& screen, int first, int second, const char* words) {
        screen.itemFilterCompact->SelectItem(first, true);
        screen.itemFilterCompact->SelectItem(second, true);
        screen.searchInput->SetValue(words);
        engine.Frame(1.0 / 30.0);
    }
};

void BM_WeaponInventoryRedrawThousandWeapons(benchmark::State& state) {
    World world;
    if (!InstallRepeated<game::WeaponDataPacket, game::WeaponGameData>(1000, 20000)) {
        state.SkipWithError("no weapon table; build the resources first");
        return;
    }
    game::ManagerWeapon::Instance().Reload();
    for (game::SingleWeapon& weapon : game::ManagerWeapon::Instance().GetItems()) weapon.Count(1);
    auto* screen = world.Open<game::PanelWeapon>(game::PanelWeapon::PanelName);
    if (!screen || !screen->searchInput || !screen->itemFilterCompact) {
        state.SkipWithError("no weapon inventory template; build the resources first");
        return;
    }
    // Common weapons with an attack damage bonus named "Iron Sword".
    world.Narrow(*screen, 0, 4, "Iron Sword");
    for (auto _ : state) {
        screen->MarkUIDirty();
        world.engine.Frame(1.0 / 30.0);
        benchmark::DoNotOptimize(screen->CurrentList().size());
    }
    state.counters["listed"] = static_cast<double>(screen->CurrentList().size());
}
BENCHMARK(BM_WeaponInventoryRedrawThousandWeapons)->Unit(benchmark::kMicrosecond);

void BM_RuneInventoryRedrawFiveHundredRunes(benchmark::State& state) {
    World world;
    if (!InstallRepeated<game::RunesDataPacket, game::RunesGameData>(500, 20000)) {
        state.SkipWithError("no rune table; build the resources first");
        return;
    }
    game::ManagerRune::Instance().Reload();
    for (const game::SingleRune& rune : game::ManagerRune::Instance().GetItems()) {
        game::SingleRune* record = game::ManagerRune::Instance().GetItem(rune.ID());
        record->Count = 1;
        record->IsOwned = true;
    }
    auto* screen = world.Open<game::PanelRune>(game::PanelRune::PanelName);
    if (!screen || !screen->searchInput || !screen->itemFilterCompact) {
        state.SkipWithError("no rune inventory template; build the resources first");
        return;
    }
    // Common runes with health, flat or percent, named "Rune of Vigour".
    world.Narrow(*screen, 0, 13, "Rune Vigour");
    for (auto _ : state) {
        screen->MarkUIDirty();
        world.engine.Frame(1.0 / 30.0);
        benchmark::DoNotOptimize(screen->CurrentList().size());
    }
    state.counters["listed"] = static_cast<double>(screen->CurrentList().size());
}
BENCHMARK(BM_RuneInventoryRedrawFiveHundredRunes)->Unit(benchmark::kMicrosecond);

} // namespace
