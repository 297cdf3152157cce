// The hero collection's redraw over 200 heroes with the type filter on:
// the filtered list, the page's 20 slots refilled and the marked slot.
// Goal: under 1 ms a redraw.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "player/equip/ManagerHero.h"
#include "scenes/SceneStage.h"
#include "ui/battle/result/ResultComponents.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "ui/lobby/LobbyScreenComponents.h"
#include "ui/lobby/pages/PanelHero.h"
#include "ui/shop/ShopComponents.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Makes 200 heroes by hand, offers them to the panel through its hero source, opens the panel
// under a new UI root and then times direct UpdateList() calls. No engine frame runs inside the
// timed loop, so the rest of a frame's work stays out of the figure.
void BM_HeroCollectionRedraw200Filtered(benchmark::State& state)
{
    engine::Engine engine;
    engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
    game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
    game::RegisterBattleResultComponents(engine::ComponentRegistry::Shared());
    game::RegisterShopComponents(engine::ComponentRegistry::Shared());
    game::RegisterLobbyScreenComponents(engine::ComponentRegistry::Shared());
    std::vector<std::unique_ptr<game::SingleHero>> heroes;
    constexpr std::uint32_t types[] = {game::EnumHeroTypeFlags::eTank, game::EnumHeroTypeFlags::eAssassin,
                                       game::EnumHeroTypeFlags::eMarksman, game::EnumHeroTypeFlags::eMages};
    for (int i = 0; i < 200; ++i) {
        auto hero = std::make_unique<game::SingleHero>(1001 + i);
        hero->Sort = i + 1;
        // The four types take turns, so 50 heroes hold each: i = 0, 4, 8 and so on are tanks, i =
        // 3, 7, 11 and so on mages.
        hero->TypeFlag = types[i % 4];
        // Indexes 0, 3, 6 up to 198 are bought, 67 heroes; the steps of 3 and 4 share no factor,
        // so each type has both bought and unbought heroes.
        hero->isBought = i % 3 == 0;
        heroes.push_back(std::move(hero));
    }
    // The source holds a reference to the local `heroes` and hands out raw pointers into it, so
    // both exits below take it off again; one left behind would read a destroyed vector.
    game::PanelHero::SetHeroSource([&heroes] {
        std::vector<game::SingleHero*> list;
        for (const auto& hero : heroes) list.push_back(hero.get());
        return list;
    });
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>()->SetManualHeight(1280);
    root->AddComponent<game::SceneStage>()->SetUICamera(root);
    engine.Frame(1.0 / 30.0);
    game::PanelManager::Instance()->LoadPanelAndActive(game::PanelHero::PanelName, root);
    for (int frame = 0; frame < 6; ++frame)
        engine.Frame(1.0 / 30.0);
    auto* panel = game::PanelManager::Instance()->GetPanel<game::PanelHero>(game::PanelHero::PanelName);
    if (!panel) {
        state.SkipWithError("no hero collection template; build the resources first");
        game::PanelHero::SetHeroSource(nullptr);
        return;
    }
    panel->OnItemFilterSelect(3);
    // An untimed pass under the filter, so that first-time work is not counted in the loop.
    panel->UpdateList();
    for (auto _ : state) {
        panel->UpdateList();
        benchmark::DoNotOptimize(panel->CurrentList().size());
    }
    // Shown beside the time: a filter that matched nothing would read 0 here instead of passing
    // for a fast redraw.
    state.counters["listed"] = static_cast<double>(panel->CurrentList().size());
    game::PanelHero::SetHeroSource(nullptr);
}
BENCHMARK(BM_HeroCollectionRedraw200Filtered)->Unit(benchmark::kMicrosecond);

} // namespace
