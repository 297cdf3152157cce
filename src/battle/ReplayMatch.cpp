/*
 * Builds the player list of a replayed battle from its set-up and registers the result as the
 * current match for as long as it exists. The list is put together once, in the constructor, and
 * the match's answers come from the values stored there.
 */
#include "battle/ReplayMatch.h"

#include "battle/FightTypes.h"

#include <algorithm>
#include <iterator>

namespace game {

ReplayMatch::ReplayMatch(const ReplayBattleSetup& setup, std::string battleName,
                         std::vector<MatchPlayerView> computers)
    : players_(PlayersOf(setup)), selfIndex_(setup.SelfIndex),
      heroChallenge_(FightTypes::isHeroChallengeMode(setup.FightType)), stageID_(setup.StageID),
      battleName_(std::move(battleName))
{
    // Appended at the end, so that selfIndex_, an index into the recorded players, stays valid.
    players_.insert(players_.end(), std::make_move_iterator(computers.begin()),
                    std::make_move_iterator(computers.end()));
    // Two human sides are a battle between players, whatever watches it.
    multiPlayer_ = std::count_if(players_.begin(), players_.end(), [](const MatchPlayerView& player) {
                       // Entries with id 0 and viewers on team 0 do not count: one human, one
                       // viewer and a computer with id 0 give 1, so false.
                       return player.PlayerID != 0 && player.TeamID != 0;
                   }) > 1;
    // Done last, when the list and multiPlayer_ are complete.
    SetInstance(this);
}

ReplayMatch::~ReplayMatch()
{
    // Another match may have registered since; clearing without this check would remove that one.
    if (Instance() == this)
        SetInstance(nullptr);
}

std::vector<MatchPlayerView> ReplayMatch::PlayersOf(const ReplayBattleSetup& setup)
{
    std::vector<MatchPlayerView> players;
    for (const ReplayPlayer& recorded : setup.PlayerList) {
        MatchPlayerView player;
        player.PlayerID = recorded.PlayerID;
        player.PlayerName = recorded.PlayerName;
        player.TeamID = recorded.TeamID;
        player.Rank = recorded.Rank;
        player.MasterCount = recorded.MasterCount;
        // A zero before a later hero is copied too, which keeps hero and skin at matching indexes.
        for (int i = 0; i < recorded.WrittenHeroCount(); ++i) {
            player.HeroID.push_back(recorded.HeroID[static_cast<std::size_t>(i)]);
            player.SkinIndex.push_back(recorded.SkinIndex[static_cast<std::size_t>(i)]);
        }
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace game
