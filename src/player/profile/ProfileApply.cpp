/*
 * Writes the values of server messages into the player's profile, one function per message part.
 * Most only store what they are given, and the profile derives energy, rank grade and progress
 * from it. Two also stamp a server module as arrived, which is what login completeness is judged
 * by. The bind-token answer goes on to the request that is waiting for it.
 */
#include "player/profile/ProfileApply.h"

#include "player/profile/PlayerGlobal.h"

#include <limits>

namespace game::PlayerApply {

namespace {

// Looked up at each call rather than kept, since logging out destroys the profile.
PlayerGlobal& Player() { return *PlayerGlobal::Instance(); }

} // namespace

void OwnPlayer(std::uint32_t flag, std::uint32_t playerID, std::uint64_t createTime, std::string_view name,
               std::string_view playerGID)
{
    PlayerGlobal& player = Player();
    player.flag(flag);
    player.playerID(playerID);
    player.CreateTime(createTime);
    player.Name(name);
    player.sPlayerGID(playerGID);
    // Reads the flag stored above, so the order matters. While the new-player bit is set, Self
    // stays unstamped and the sLogin mask cannot be complete.
    if (!player.isNewPlayer())
        player.TouchServerModule(eServerModule::Self);
}

void PlayerStateMoney(std::int32_t money) { Player().Money(money); }

// While the countdown runs and secondsPerPoint is positive, reading the energy recomputes it from
// these values and replaces the stored one. With a cap of 100, 360 seconds per point and 1000
// seconds left, 3 points are missing and it reads 97.
void PlayerStateEnergy(std::uint16_t energy, std::uint16_t maxEnergy, std::int32_t secondsPerPoint,
                       float secondsUntilFull)
{
    PlayerGlobal& player = Player();
    player.Energy(energy);
    player.MaxEnergy(maxEnergy);
    player.EnergyUpdateTime(secondsPerPoint);
    player.FullEnergyTime.Start(secondsUntilFull);
}

void PlayerStateCrafting(std::int32_t crafting) { Player().Crafting(crafting); }

void PlayerStateUpgradeStone(std::int32_t upgradeStone) { Player().UpgradeStone(upgradeStone); }

// The skin id is stored unchecked; the getter replaces one that is no hero skin. The invite mask
// is replaced as a whole.
void PlayerStateShow(std::int32_t showSkin, std::uint32_t inviteConfig)
{
    PlayerGlobal& player = Player();
    player.myShowSkin(showSkin);
    player.myInviteConfig(inviteConfig);
}

// The bounds frame exp for the progress bar: 150 between 100 and 300 reads as 0.25.
void PlayerStateLevel(std::int32_t level, std::uint64_t exp, std::uint64_t expBottom, std::uint64_t expTop)
{
    PlayerGlobal& player = Player();
    player.level(level);
    player.exp(exp);
    player.expBottom(expBottom);
    player.expTop(expTop);
}

void PlayerStateRenameCount(std::int32_t renameCount) { Player().RenameCount(renameCount); }

void PlayerStateBuyEnergyCount(std::int32_t buyEnergyCount) { Player().BuyEnergyCount(buyEnergyCount); }

// The other PlayerState functions stamp nothing, so SyncState counts as arrived only through this
// call.
void PlayerStateEnd() { Player().TouchServerModule(eServerModule::SyncState); }

// Level and bounds stay as they were; until they follow, progress is held at 1 once exp reaches
// expTop.
void UpdateExp(std::uint64_t exp) { Player().exp(exp); }

void UpdateRankResult(std::int32_t rank) { Player().Rank_Result = rank; }

void MatchModuleFree(std::int32_t wins, std::int32_t killHero, std::int32_t killMinion)
{
    PlayerGlobal& player = Player();
    player.FreeWin(wins);
    player.FreeKillHero(killHero);
    player.FreeKillMinion(killMinion);
}

void MatchModuleRank(std::int32_t wins, std::int32_t killHero, std::int32_t killMinion, std::int32_t masterCount)
{
    PlayerGlobal& player = Player();
    player.RankWin(wins);
    player.RankKillHero(killHero);
    player.RankKillMinion(killMinion);
    player.MasterCount(masterCount);
}

void MatchModuleSeason(std::uint8_t rank, std::int32_t rankScore, std::uint8_t seasonHigh, std::uint8_t lifeHigh,
                       float secondsUntilSeasonEnd)
{
    PlayerGlobal& player = Player();
    // This value is taken as a score and split up: 57 gives grade 2, level 4 and star 1. rankScore
    // below is stored apart and derives nothing.
    player.Rank(rank);
    player.Rank_Score = rankScore;
    player.RankSeasonHigh = PlayerRank(seasonHigh);
    player.RankLifeHigh = PlayerRank(lifeHigh);
    player.SeasonTime.Start(secondsUntilSeasonEnd);
}

void MatchModulePvpMoney(std::uint32_t today, std::uint32_t max)
{
    PlayerGlobal& player = Player();
    player.TodayPvpMoney(today);
    player.MaxPvpMoney(max);
}

void MatchModulePvpEnergy(std::uint32_t today, std::uint32_t max)
{
    PlayerGlobal& player = Player();
    player.TodayPvpRewardEnergy(today);
    player.MaxPvpRewardEnergy(max);
}

// Other lists and other players are ignored. The comparison needs the id that OwnPlayer stored.
void RankPosition(std::int32_t listType, std::uint32_t playerID, std::int32_t position)
{
    PlayerGlobal& player = Player();
    // The list's places count from 0, the shown ranking from 1; the last
    // place a server could name stays the last one rather than overflow.
    if (listType == 1 && playerID == player.playerID())
        player.Rank_ranking(position < std::numeric_limits<std::int32_t>::max() ? position + 1 : position);
}

// Ack 0 stores the token and completes the pending request; any other ack fails it with that code.
void BindToken(std::uint8_t ack, std::uint64_t token) { Player().OnReqGetBindToken(ack, token); }

} // namespace game::PlayerApply
