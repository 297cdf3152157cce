#pragma once

#include "battle/ReplayPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One entry of a replay list: the header of a stored replay.
class SingleReplay {
public:
    SingleReplay() = default;

    // Every field back to its start value; the player list emptied.
    void Clear();
    // Adds a player as locked in and fully loaded.
    void AddPlayer(ReplayPlayer player);

    int index = 0;
    std::string ReplayID;
    int Round = 0;
    int MasterIndex = -1;
    int Views = 0;
    // UTC, as 100-nanosecond intervals since 00:00 of 1 January of year 1.
    std::int64_t Time = 0;
    std::vector<ReplayPlayer> PlayerList;
    int StageID = 0;
};

} // namespace game
