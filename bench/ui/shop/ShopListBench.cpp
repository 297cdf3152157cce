// The shop's two list paths. A redraw of the Popular page with 500 items
// on sale (the list filled anew, its pooled rows drawn): goal under 2 ms.
// The tenth-of-a-second countdown touches the pooled rows only: goal under
// 0.02 ms whatever the size of the catalogue (50, 500 and 5000 items).
#include "ShopBenchWorld.h"

#include "player/commerce/ManagerShop.h"
#include "ui/lobby/scene/LobbySubScenes.h"
#include "panels/PanelManager.h"
#include "panels/QxScrollView.h"
#include "ui/shop/PanelShop.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using shop_bench::Frame;
using Page = game::PanelShop::eShopMode;

struct ShopWorld : shop_bench::ShopBenchWorld {
    ~ShopWorld() { game::SubSceneShop::shopMode = game::SubSceneShop::eShopMode::None; }

    // `count` popular offers of the sample's heroes 3 and 4, for money or gold.
    static void OfferPopular(int count) {
        for (int i = 0; i < count; ++i) {
            game::SingleShopItemInfo info;
            info.nID = 100000 + i;
            info.nGroup = game::SingleShopItemInfo::SHOP_TYPE_HOT;
            info.bIsOpen = true;
            info.nProductType = 1;
            info.nProductID1 = 3 + i % 2;
            info.nPriceType1 = 7;
            info.nPrice1 = 4500 + i;
            info.nPriceType2 = 8;
            info.nProductID2 = info.nProductID1;
            info.nPrice2 = 90 + i % 10;
            game::ManagerShop::Instance().AddItem(info);
        }
    }

    // The shop on its Popular page, drawn once.
    game::PanelShop* OpenPopular() {
        game::PanelManager& panels = *game::PanelManager::Instance();
        game::SubSceneShop::shopMode = game::SubSceneShop::eShopMode::Popular;
        panels.CoroutineWorker() +
            panels.LoadPanelAndActive(game::PanelShop::PanelName, root, std::vector<int>{int(Page::Popular)});
        for (int frame = 0; frame < 10; ++frame) engine.Frame(Frame);
        auto* shop = panels.GetPanel<game::PanelShop>(game::PanelShop::PanelName);
        if (shop) shop->ChangeShopPage(Page::Popular);
        for (int frame = 0; frame < 3; ++frame) engine.Frame(Frame);
        return shop;
    }
};

void BM_ShopPopularRedrawOf500Items(benchmark::State& state) {
    ShopWorld world;
    ShopWorld::OfferPopular(500);
    game::PanelShop* shop = world.OpenPopular();
    if (!shop) {
        state.SkipWithError("no shop template; build the resources first");
        return;
    }
    for (auto _ : state) {
        shop->UpdateShopItemList();
        benchmark::ClobberMemory();
    }
    game::QxScrollView* list = shop->scvHotList.Get();
    state.counters["items"] = list ? list->ItemCount() : 0;
    state.counters["rows"] = list ? list->GetActualTransformCount() : 0;
}
BENCHMARK(BM_ShopPopularRedrawOf500Items)->Unit(benchmark::kMicrosecond);

void BM_ShopCountdownOnPooledRows(benchmark::State& state) {
    ShopWorld world;
    ShopWorld::OfferPopular(int(state.range(0)));
    game::PanelShop* shop = world.OpenPopular();
    if (!shop) {
        state.SkipWithError("no shop template; build the resources first");
        return;
    }
    for (auto _ : state) {
        shop->UpdateItemTime();
        benchmark::ClobberMemory();
    }
    game::QxScrollView* list = shop->scvHotList.Get();
    state.counters["items"] = list ? list->ItemCount() : 0;
    state.counters["rows"] = list ? list->GetActualTransformCount() : 0;
}
BENCHMARK(BM_ShopCountdownOnPooledRows)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
