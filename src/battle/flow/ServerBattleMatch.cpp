/*
 * Describes the current server battle to the rest of the client through the registered
 * MatchServices instance. The mode queries all derive from FightType, so setting that one number
 * decides every answer, and InitFightInfo takes it back to 0, which is no mode at all.
 */
#include "battle/flow/ServerBattleMatch.h"

#include <algorithm>

namespace game {

ServerBattleMatch::ServerBattleMatch() { SetInstance(this); }

ServerBattleMatch::~ServerBattleMatch()
{
    // A match registered later must not be taken off by the end of this one.
    if (Instance() == this)
        SetInstance(nullptr);
}

const MatchPlayerView* ServerBattleMatch::Self() const
{
    // Covers both the -1 of no local player and an index beyond a shortened list.
    if (selfIndex < 0 || selfIndex >= static_cast<int>(players.size()))
        return nullptr;
    return &players[static_cast<std::size_t>(selfIndex)];
}

void ServerBattleMatch::InitFightInfo()
{
    FightType = 0;
    players.clear();
    selfIndex = -1;
    stageID = 0;
    battleName.clear();
    PlayerHeroSetting().clear();
}

ReplayPlayer ServerBattleMatch::ReplayPlayerOf(const MatchPlayerView& player)
{
    ReplayPlayer entry;
    entry.PlayerID = player.PlayerID;
    entry.PlayerName = player.PlayerName;
    entry.GuildName = player.GuildName;
    entry.TeamID = player.TeamID;
    entry.Rank = player.Rank;
    entry.MasterCount = player.MasterCount;
    // More heroes would make a replay or a header unreadable.
    const std::size_t heroes = std::min<std::size_t>(player.HeroID.size(), ReplayPlayer::MaxHeroes);
    // A hero without a skin entry gets skin 0: heroes 5, 9 with the single skin 3 become skins 3,
    // 0.
    for (std::size_t hero = 0; hero < heroes; ++hero) {
        entry.HeroID[hero] = player.HeroID[hero];
        entry.SkinIndex[hero] = hero < player.SkinIndex.size() ? player.SkinIndex[hero] : 0;
    }
    return entry;
}

// Shares no type with isMultiPlayer; 0 and the watched type 15 belong to neither.
bool ServerBattleMatch::isSinglePlayer() const
{
    switch (FightType) {
    case 7: case 8: case 9: case 10: case 12: case 13: case 14: case 16: case 19:
        return true;
    default:
        return false;
    }
}

bool ServerBattleMatch::isMultiPlayer() const
{
    return (FightType >= 1 && FightType <= 6) || FightType == 11 || FightType == 17 || FightType == 18;
}

// The multiplayer types without 11, which is played with others but does not count as player
// against player.
bool ServerBattleMatch::isPVPMode() const
{
    return (FightType >= 1 && FightType <= 6) || FightType == 17 || FightType == 18;
}

} // namespace game
