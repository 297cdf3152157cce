/*
 * Resets a match player and copies it into the view the battle reads. The view is a separate copy,
 * so later changes to the player need a new call to View.
 */
#include "player/profile/MatchPlayer.h"

namespace game {

void MatchPlayer::Clear()
{
    PlayerID = 0;
    AIControlID = 0;
    PlayerName.clear();
    GuildName.clear();
    TeamID = 0;
    HeroID = {};
    SkinIndex = {};
    RebornCount = {};
    // The constructor runs Clear, so a new player starts with true here despite the empty member
    // initialiser.
    isNeedSetEquip = {true, true};
    isLock = false;
    MasterCount = 0;
    Ranking = 0;
    Loading = 0;
    HallVip = 0;
    isYearVip = false;
    isSuperVip = false;
}

MatchPlayerView MatchPlayer::View() const
{
    MatchPlayerView view;
    view.PlayerID = PlayerID;
    view.PlayerName = PlayerName;
    view.AIControlID = AIControlID;
    // Both slots are copied even when one holds 0, so an index means the same hero in the view.
    view.HeroID.assign(HeroID.begin(), HeroID.end());
    view.SkinIndex.assign(SkinIndex.begin(), SkinIndex.end());
    view.isNeedSetEquip.assign(isNeedSetEquip.begin(), isNeedSetEquip.end());
    view.TeamID = TeamID;
    view.Rank = Rank;
    view.Score = Score;
    view.GuildName = GuildName;
    view.HallVip = HallVip;
    view.isYearVip = isYearVip;
    view.isSuperVip = isSuperVip;
    view.MasterCount = MasterCount;
    return view;
}

} // namespace game
