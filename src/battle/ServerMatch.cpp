/*
 * Turns a match's player data into what its callers need: the local player's view, if there is
 * one, and a replay entry with a limited number of heroes.
 */
#include "battle/ServerMatch.h"

#include <algorithm>

namespace game {

std::optional<MatchPlayerView> ServerMatch::SelfView() const
{
    const std::vector<MatchPlayerView> players = PlayerList();
    const int self = SelfIndex();
    // Tested while still signed, since a self index of -1 would become a huge position after the
    // cast.
    if (self < 0 || self >= static_cast<int>(players.size()))
        return std::nullopt;
    return players[static_cast<std::size_t>(self)];
}

ReplayPlayer ServerMatch::ReplayPlayerOf(const MatchPlayerView& player)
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
    for (std::size_t hero = 0; hero < heroes; ++hero) {
        entry.HeroID[hero] = player.HeroID[hero];
        // The skin list may be shorter than the hero list: heroes 4, 9 with the single skin 2 give
        // skins 2, 0.
        entry.SkinIndex[hero] = hero < player.SkinIndex.size() ? player.SkinIndex[hero] : 0;
    }
    return entry;
}

} // namespace game
