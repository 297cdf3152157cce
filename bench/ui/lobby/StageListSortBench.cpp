// The adventure page's stage list of one hero with 300 stages: the hero's
// stages taken from the catalogue and sorted by sort id and stage id, as
// every redraw and list query does. Goal: under 100 us a list.
#include "design/DesignBlock.h"
#include "design/StageDataPacket.h"
#include "player/profile/StageManager.h"
#include "ui/lobby/scene/LobbyScreens.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

void BM_SortedStageList300(benchmark::State& state)
{
    game::DesignBlock block;
    auto table = std::make_shared<game::StageDataPacket>();
    for (int i = 0; i < 300; ++i) {
        game::StageGameData row;
        row.id = 4001 + i;
        // Sort ids repeat, so that the stage id breaks many ties; every
        // fifth stage keeps 0.
        row.sortid = i % 5 == 0 ? 0 : (i * 37) % 50;
        row.ifopen = 1;
        row.needhero = block.Store({std::int32_t{1}});
        row.name = block.Store(std::string_view("stage"));
        table->DataList.push_back(row);
    }
    table->Init();
    table->Touch();
    game::StageManager::Instance().Reload();
    for (auto _ : state) {
        std::vector<int> list =
            game::PanelLobby_Adventure::GetSortedStageList(game::PanelLobby_Adventure::eAdventureMode::Normal, 1);
        benchmark::DoNotOptimize(list.data());
    }
    game::StageDataPacket::ClearInstance();
}
BENCHMARK(BM_SortedStageList300)->Unit(benchmark::kMicrosecond);

} // namespace
