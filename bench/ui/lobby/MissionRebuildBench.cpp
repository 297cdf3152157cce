// The lobby home's mission list rebuilt from 200 running expert missions:
// the board's list, the sort, and the pooled rows refilled. Goal: under
// 1 ms a rebuild.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "player/social/ManagerActivity.h"
#include "player/social/SingleActivity.h"
#include "scenes/SceneStage.h"
#include "ui/battle/result/ResultComponents.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "ui/lobby/LobbyScreenComponents.h"
#include "ui/lobby/home/PanelLobbyScreen.h"
#include "ui/shop/ShopComponents.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Fills the shared activity board with 200 made-up missions, opens the lobby home over it and
// times direct UpdateActivityList() calls, with no engine frame in the loop. The board is a
// singleton that outlives this function, so it is emptied before filling and again after the
// timing.
void BM_MissionRebuild200Activities(benchmark::State& state)
{
    engine::Engine engine;
    engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
    game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
    game::RegisterBattleResultComponents(engine::ComponentRegistry::Shared());
    game::RegisterShopComponents(engine::ComponentRegistry::Shared());
    game::RegisterLobbyScreenComponents(engine::ComponentRegistry::Shared());
    game::ManagerActivity& board = game::ManagerActivity::Instance();
    board.Clear();
    for (int id = 1; id <= 200; ++id) {
        // Scatters the ids so that the missions are not added in id order: 1 gives 38, 2 gives 75,
        // 6 gives 222 % 211 + 1 = 12. As 211 is prime and above 200, no two missions get the same
        // id.
        auto activity = std::make_shared<game::SingleActivity>((id * 37) % 211 + 1);
        activity->Post = 2;
        activity->InActivityTime = true;
        // Every tenth mission is a top one, 20 of the 200, spread through the order of adding.
        activity->ShowFlag = id % 10 == 0 ? game::SingleActivity::SHOW_FLAG_TOP : 0;
        activity->Title = "mission " + std::to_string(id);
        activity->IfNum = 10;
        // Progress runs from 0 to 9 against the goal of 10, so no mission has reached its goal.
        activity->MatchNum = id % 10;
        board.AddItem(activity);
    }
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>()->SetManualHeight(1280);
    root->AddComponent<game::SceneStage>()->SetUICamera(root);
    engine.Frame(1.0 / 30.0);
    game::PanelManager::Instance()->LoadPanelAndActive(game::PanelLobby::PanelName, root);
    for (int frame = 0; frame < 6; ++frame)
        engine.Frame(1.0 / 30.0);
    // The panel is loaded and looked up under PanelLobby's name but fetched as a PanelLobbyScreen,
    // the type that has the list calls used below.
    auto* page = game::PanelManager::Instance()->GetPanel<game::PanelLobbyScreen>(game::PanelLobby::PanelName);
    if (!page) {
        state.SkipWithError("no lobby home template; build the resources first");
        return;
    }
    // The mode is static and is set before the first rebuild, so the untimed pass and the timed
    // ones all run in Expert mode.
    game::PanelLobby::activityMode = game::PanelLobby::eActivityMode::Expert;
    page->UpdateActivityList();
    for (auto _ : state) {
        page->UpdateActivityList();
        benchmark::DoNotOptimize(page->Activities().size());
    }
    state.counters["missions"] = static_cast<double>(page->Activities().size());
    board.Clear();
}
BENCHMARK(BM_MissionRebuild200Activities)->Unit(benchmark::kMicrosecond);

} // namespace
