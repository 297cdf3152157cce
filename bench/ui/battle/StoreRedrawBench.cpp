// The in-battle store redrawn from its template with all twelve offers and
// the rented weapon listed and six weapons equipped. Goal: under 0.5 ms a
// redraw.
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/WeaponCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "scenes/SceneStage.h"
#include "ui/battle/BattleHudComponents.h"
#include "ui/battle/store/PanelBattleStore.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A catalog of twenty weapons, ids 100 to 119, that installs itself as the shared instance when
// built and removes itself when destroyed. It therefore has to live as long as anything looks
// weapons up.
class Weapons final : public game::WeaponCatalog {
public:
    Weapons()
    {
        for (int id = 100; id < 120; ++id) {
            game::WeaponRecord& record = records[id];
            record.id = id;
            // Prices follow the id: weapon 100 costs 150 and weapon 119 costs 169.
            record.Price = 50 + id;
            record.OriginalID = id;
        }
        records[119].Units = {100, 101};
        SetInstance(this);
    }
    ~Weapons() override { SetInstance(nullptr); }
    // Gives null for an unknown id. The pointer leads into the map, whose entries stay in place
    // when others are added.
    const game::WeaponRecord* GetItem(int id) const override
    {
        const auto it = records.find(id);
        return it == records.end() ? nullptr : &it->second;
    }
    std::map<int, game::WeaponRecord> records;
};

void BM_StoreRedraw13Offers(benchmark::State& state)
{
    engine::Engine engine;
    // The resource root and the component types are set up before the panel is loaded from its
    // template.
    engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
    game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
    game::RegisterBattleHudComponents(engine::ComponentRegistry::Shared());
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>()->SetManualHeight(1280);
    root->AddComponent<game::SceneStage>()->SetUICamera(root);
    engine.Frame(1.0 / 30.0);
    game::PanelManager::Instance()->LoadPanelAndActive(game::BattleStoreScreen::PanelName, root);
    for (int frame = 0; frame < 4; ++frame)
        engine.Frame(1.0 / 30.0);
    auto* store = game::PanelManager::Instance()->GetPanel<game::PanelBattleStore>(game::BattleStoreScreen::PanelName);
    if (!store) {
        state.SkipWithError("no store template; build the resources first");
        return;
    }
    // Declared before the board and the hero, so it is destroyed after them.
    Weapons weapons;
    game::ChessFactory board;
    game::CharObject hero(&board, 1, 0, {2, 2});
    hero.hasStore = true;
    hero.SetMoney(400);
    // Slots 0 to 10 offer weapons 100 to 110, and slot 11 offers 100 + 11 + 8 = 119, the one
    // record with Units.
    for (int i = 0; i < game::CharObject::StoreSlots; ++i)
        hero.storeWeapon[static_cast<std::size_t>(i)].weaponID = 100 + i + (i == 11 ? 8 : 0);
    // Weapon 113 is in none of the slots, so the rented weapon adds an entry of its own.
    hero.rentWeapon.weaponID = 113;
    hero.equipWeapon = {101, 102, 103, 104, 105, 106};
    for (auto _ : state) {
        // The redraw is called directly and no engine frame runs in the loop, so the time is that
        // of the call alone.
        store->DrawStoreOf(hero);
        benchmark::DoNotOptimize(store->Selection());
    }
}
BENCHMARK(BM_StoreRedraw13Offers)->Unit(benchmark::kMicrosecond);

} // namespace
