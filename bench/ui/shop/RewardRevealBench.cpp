// The reward screens' two hot paths. The reveal "Panel_reward" takes 40
// stored rewards and deals its first page (the cards filled and set
// turning): goal under 1 ms a page. Twelve reward cards turning over at
// once, a tenth of a second apart: goal under 0.1 ms a frame; the same
// twelve at rest give the frame's cost without the turns.
#include "ShopBenchWorld.h"

#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "player/social/ManagerReward.h"
#include "panels/PanelManager.h"
#include "ui/shop/PanelReward.h"
#include "ui/shop/RewardItemHandler.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using shop_bench::Frame;

// The shop world; the reward store is emptied after each benchmark.
struct RewardWorld : shop_bench::ShopBenchWorld {
    ~RewardWorld() { game::ManagerReward::Instance().ClearRewardAll(); }
};

// Forty rewards of every card layout but the heroes' unlock scenes: amounts,
// weapons, runes, packs, a bundle and a chest, every fifth one converted.
void StoreFortyRewards() {
    const int kinds[][2] = {{7, 0}, {8, 0}, {5, 0}, {6, 0}, {3, 5001}, {3, 5013}, {4, 1}, {4, 6}, {15, 1}, {10, 1001},
                            {24, 1}, {3, 5022}, {4, 2}, {7, 0}, {5, 0}, {8, 0}, {3, 5051}, {15, 2}, {4, 10}, {6, 0}};
    for (int i = 0; i < 40; ++i) {
        game::SingleReward reward;
        reward.RewardType = kinds[i % 20][0];
        reward.RewardID = kinds[i % 20][1];
        reward.RewardCount = 100 + 50 * i;
        if (i % 5 == 4) {
            reward.RewardReType = 5;
            reward.RewardReCount = 20;
        }
        game::ManagerReward::Instance().AddReward(game::ManagerReward::TOTAL_REWARD_SHOP, reward);
    }
}

void BM_RewardPageFrom40StoredRewards(benchmark::State& state) {
    RewardWorld world;
    game::PanelManager& panels = *game::PanelManager::Instance();
    StoreFortyRewards();
    panels.LoadPanelAndActive(game::PanelReward::PanelName, world.root);
    for (int frame = 0; frame < 10; ++frame) world.engine.Frame(Frame);
    auto* reveal = panels.GetPanel<game::PanelReward>(game::PanelReward::PanelName);
    if (!reveal || reveal->ShowRewardList.empty()) {
        state.SkipWithError("no reward reveal template; build the resources first");
        return;
    }
    std::size_t dealt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The turns of the page before land first.
        for (int frame = 0; frame < 4; ++frame) world.engine.Frame(1.0);
        StoreFortyRewards();
        reveal->MarkUIDirty();
        state.ResumeTiming();
        world.engine.Frame(Frame);
        dealt = reveal->ShowRewardList.size();
        benchmark::DoNotOptimize(dealt);
    }
    state.counters["cards"] = static_cast<double>(dealt);
}
BENCHMARK(BM_RewardPageFrom40StoredRewards)->Unit(benchmark::kMicrosecond);

// Twelve big cards in a grid of four by three.
std::vector<game::RewardItemHandler*> TwelveCards(RewardWorld& world) {
    std::vector<game::RewardItemHandler*> cards;
    for (int i = 0; i < 12; ++i) {
        engine::GameObject* object =
            engine::TemplateLibrary::Shared().Instantiate("gui/parts/RewardItemBig", &world.root->GetTransform());
        if (!object) return {};
        object->SetActive(true);
        object->GetTransform().SetLocalPosition({-375.0f + 250.0f * float(i % 4), 300.0f - 300.0f * float(i / 4), 0.0f});
        cards.push_back(object->GetComponent<game::RewardItemHandler>());
        if (!cards.back()) return {};
        cards.back()->SetInfo(7, 0, 500 * (i + 1), game::IRewardItemHandler::LayoutSize::Big, true);
    }
    world.engine.Frame(Frame);
    return cards;
}

void BM_TwelveRewardCardsFlippingFrame(benchmark::State& state) {
    RewardWorld world;
    const std::vector<game::RewardItemHandler*> cards = TwelveCards(world);
    if (cards.empty()) {
        state.SkipWithError("no reward card template; build the resources first");
        return;
    }
    int turns = 0;
    for (auto _ : state) {
        if (!cards.back()->opening) {
            state.PauseTiming();
            for (std::size_t i = 0; i < cards.size(); ++i)
                cards[i]->FlipCardSetInfo(7, 0, 250 * (turns + int(i)), false, 0.1f * float(i % 4), false, true,
                                          game::RewardItemHandler::CardBackSprite::Weapon);
            ++turns;
            state.ResumeTiming();
        }
        world.engine.Frame(Frame);
        benchmark::DoNotOptimize(cards.front()->opening);
    }
    state.counters["turns"] = turns;
}
BENCHMARK(BM_TwelveRewardCardsFlippingFrame)->Unit(benchmark::kMicrosecond);

void BM_TwelveRewardCardsAtRestFrame(benchmark::State& state) {
    RewardWorld world;
    const std::vector<game::RewardItemHandler*> cards = TwelveCards(world);
    if (cards.empty()) {
        state.SkipWithError("no reward card template; build the resources first");
        return;
    }
    for (auto _ : state) {
        world.engine.Frame(Frame);
        benchmark::DoNotOptimize(cards.front()->opening);
    }
}
BENCHMARK(BM_TwelveRewardCardsAtRestFrame)->Unit(benchmark::kMicrosecond);

} // namespace
