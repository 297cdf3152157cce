// The friend screen redrawn on its rank page with 200 friends and 20
// received requests: the sorted copy, the list's pooled rows filled and the
// own summary. Goal: under 1 ms a redraw (one frame with the screen dirty).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIRoot.h"
#include "player/social/ManagerFriend.h"
#include "scenes/SceneStage.h"
#include "panels/FrameworkComponents.h"
#include "panels/PanelManager.h"
#include "ui/social/PanelFriend.h"
#include "ui/social/SocialComponents.h"

#include <benchmark/benchmark.h>

namespace {

// The setup fills the shared friend manager, opens the panel under a fresh UI root and runs one
// redraw untimed; the loop then times a page change together with a whole engine frame, not the
// page change alone.
void BM_FriendRedrawRank200Friends20Requests(benchmark::State& state)
{
    engine::Engine engine;
    engine::ResourceStore::Shared().SetRoot(TACTICS_RESOURCE_DIR);
    game::RegisterFrameworkComponents(engine::ComponentRegistry::Shared());
    game::RegisterSocialComponents(engine::ComponentRegistry::Shared());
    game::ManagerFriend& friends = game::ManagerFriend::Instance();
    // The manager is one instance for the whole process, so friends left by earlier code would add
    // to the 200.
    friends.Clear();
    for (std::uint32_t id = 1; id <= 200; ++id) {
        auto record = friends.AddMyFriendList(id);
        record->szName = "Friend " + std::to_string(id);
        record->nRelationType = 2;
        record->nMapSvrID = static_cast<std::int32_t>(id % 3);
        record->dwPlayerConfig = 4;
        // 37 and 140 share no factor, so the scores are scattered and repeat only after 140 ids:
        // id 1 gives 37, id 4 gives 8, and id 141 gives 37 again, so the sort also meets ties.
        record->Rank1v1Score(static_cast<std::int32_t>((id * 37) % 140));
    }
    // Ids from 1001 cannot collide with the friends' 1 to 200.
    for (std::uint32_t id = 1001; id <= 1020; ++id) {
        auto record = friends.AddInvitefriendList(id);
        record->szName = "Asker " + std::to_string(id);
        record->nRelationType = 1;
    }
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>()->SetManualHeight(1280);
    root->AddComponent<game::SceneStage>()->SetUICamera(root);
    engine.Frame(1.0 / 30.0);
    game::PanelManager::Instance()->LoadPanelAndActive(game::PanelFriend::PanelName, root);
    // These frames keep the panel's opening work out of the timed loop.
    for (int frame = 0; frame < 6; ++frame)
        engine.Frame(1.0 / 30.0);
    auto* screen = game::PanelManager::Instance()->GetPanel<game::PanelFriend>(game::PanelFriend::PanelName);
    if (!screen) {
        state.SkipWithError("no friend screen template; build the resources first");
        return;
    }
    // The first change to the rank page is made here, so the loop measures repeats of it.
    screen->ChangePage(game::PanelFriend::eFriendMode::Rank, true);
    engine.Frame(1.0 / 30.0);
    for (auto _ : state) {
        screen->ChangePage(game::PanelFriend::eFriendMode::Rank, true);
        engine.Frame(1.0 / 30.0);
        benchmark::DoNotOptimize(screen->Shown().size());
    }
    friends.Clear();
}
BENCHMARK(BM_FriendRedrawRank200Friends20Requests)->Unit(benchmark::kMicrosecond);

} // namespace
