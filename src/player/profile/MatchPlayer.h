#pragma once

#include "rules/board/MatchServices.h"
#include "core/QXTimeCost.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

// One player of a match, human or computer-controlled.
class MatchPlayer {
public:
    MatchPlayer() { Clear(); }

    // Ids, names, team, heroes and marks back to none; both heroes take
    // their pages from the loadout. Rank, score and the tower's revives stay.
    void Clear();
    // The player as the battle reads it.
    MatchPlayerView View() const;

    std::uint32_t PlayerID = 0; // 0 for a computer player
    std::string PlayerName;
    std::string GuildName;
    // A computer player's place in the stage's boss list, from 1.
    std::uint32_t AIControlID = 0;
    std::array<std::int32_t, 2> HeroID{};
    std::array<std::int32_t, 2> SkinIndex{};
    std::array<std::int32_t, 2> RebornCount{};
    std::int32_t TowerRebornCount = 0;
    std::array<bool, 2> isNeedSetEquip{};
    std::int32_t TeamID = 0; // 0 for a watcher
    bool isLock = false;
    std::int32_t Rank = 0;
    std::int32_t Score = 0;
    std::int32_t Loading = 0;
    std::int32_t Ranking = 0;
    std::int32_t HallVip = 0;
    bool isYearVip = false;
    bool isSuperVip = false;
    std::int32_t MasterCount = 0;
};

// An invitation to a match from another player.
class SingleInvite {
public:
    virtual ~SingleInvite() = default;

    // Opened by the player, or its time to answer is over.
    bool isDone() { return isFocus || timer.IsTimeUp(); }

    std::int32_t FightType = 0;
    std::int32_t StageID = 0;
    std::uint32_t PlayerID = 0; // the inviter
    std::string PlayerName;
    QXTimeCost timer;
    bool isFocus = false;
};

} // namespace game
