#pragma once

#include "player/social/SinglePlayer.h"

#include <memory>
#include <vector>

namespace game {

// The top-rank lists, and which list the next player-profile answer of the
// server fills a record of.
class ManagerRank {
public:
    enum class RankType { TopRank1v1 = 1, TopRank2v2 = 2 };
    enum class PlayerInfoType { Rank = 1, Friend = 2, Invite = 3, ReCommend = 4, guild = 5 };
    using PlayerList = std::vector<std::shared_ptr<SinglePlayer>>;

    static ManagerRank& Instance();

    // The list of that kind (the caller that fills it clears it first), or
    // null for any other kind.
    PlayerList* GetRankList(RankType type);
    PlayerList* GetRankList(int type) { return GetRankList(static_cast<RankType>(type)); }

    PlayerInfoType InfoType = PlayerInfoType::Rank;
    PlayerList TopRank1v1list;
    PlayerList TopRank2v2list;

private:
    ManagerRank() = default;
};

} // namespace game
