// The match room's friend picker over 500 friends: the online friends that
// take the invitation, those idle in the lobby first. Goal: under 200 us a
// list.
#include "player/social/SinglePlayer.h"
#include "ui/lobby/modes/PanelLobbyMatchScreen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_FriendPicker500(benchmark::State& state)
{
    std::vector<std::shared_ptr<game::SinglePlayer>> friends;
    for (int i = 0; i < 500; ++i) {
        auto player = std::make_shared<game::SinglePlayer>();
        player->dwPlayerID = 10000u + static_cast<std::uint32_t>(i);
        // One in five offline, one in three idle, most taking free duels.
        player->nMapSvrID = i % 5 == 0 ? 0 : 1;
        player->nMapID = i % 3 == 0 ? 51 : 3;
        player->dwPlayerConfig = i % 7 == 0 ? 16u : 4u | 16u;
        friends.push_back(std::move(player));
    }
    for (auto _ : state) {
        auto list = game::PanelLobbyMatchScreen::PickerList(friends, 4);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_FriendPicker500)->Unit(benchmark::kMicrosecond);

} // namespace
