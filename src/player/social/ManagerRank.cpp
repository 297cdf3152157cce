/*
 * Owns the single ManagerRank and hands out pointers to its own list vectors, so filling a list
 * changes what readers see.
 */
#include "player/social/ManagerRank.h"

namespace game {

ManagerRank& ManagerRank::Instance()
{
    static ManagerRank instance;
    return instance;
}

ManagerRank::PlayerList* ManagerRank::GetRankList(RankType type)
{
    switch (type) {
    case RankType::TopRank1v1:
        return &TopRank1v1list;
    case RankType::TopRank2v2:
        return &TopRank2v2list;
    }
    return nullptr;
}

} // namespace game
