#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// One player of a recorded battle as the replay file, the built-in battle
// logs and the replay headers carry it. The match layer turns it into a
// player slot of the match when a replay is played.
struct ReplayPlayer {
    static constexpr int MaxHeroes = 2;

    std::uint32_t PlayerID = 0; // 0 for the computer
    std::string PlayerName;
    std::string GuildName;
    int TeamID = 0; // 0 for a watcher
    int Rank = 0;
    int Ranking = -1;
    int MasterCount = 0;
    std::array<int, MaxHeroes> HeroID{};
    std::array<int, MaxHeroes> SkinIndex{};
    std::array<int, MaxHeroes> RebornCount{};
    int TowerRebornCount = 0;
    bool isLock = false;
    int Loading = 0;

    // Hero entries written for this player: the list with trailing zero
    // hero ids left out, so (7, 0) gives 1 and (0, 7) gives 2.
    int WrittenHeroCount() const
    {
        int count = MaxHeroes;
        while (count > 0 && HeroID[static_cast<std::size_t>(count - 1)] == 0)
            --count;
        return count;
    }
};

} // namespace game
