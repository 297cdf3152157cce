#pragma once

#include "battle/ReplayPlayer.h"

#include <cstdint>
#include <vector>

namespace game {

// The set-up of a recorded battle: what a replay must rebuild before its
// passes are applied again.
struct ReplayBattleSetup {
    int FightType = 0;
    int StageID = 0;
    std::int32_t RandSeed = 0;
    // Team of the computer players; 0 for none. Loading a replay adds the
    // stage's computer players for this team again.
    int AITeam = 0;
    // The human players (and recorded viewers), in match list order.
    std::vector<ReplayPlayer> PlayerList;
    // Index into PlayerList of the player the replay is watched as, or -1.
    int SelfIndex = -1;
};

} // namespace game
