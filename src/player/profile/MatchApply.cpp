/*
 * Writes the contents of match messages into the single ManagerMatch and lets its SwitchMapState
 * move the client. The player list should be in place before a ready state arrives, because
 * MatchMapState searches it for computer players and may append some. Invitations and loading
 * progress change the match's data without touching its state.
 */
#include "player/profile/MatchApply.h"

#include "battle/GameGlobal.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"

#include <algorithm>
#include <string>

namespace game::PlayerApply {

void MatchList(std::int32_t maxPlayerNum, std::vector<MatchPlayer> players)
{
    ManagerMatch& match = *ManagerMatch::Instance();
    match.MaxPlayerNum(maxPlayerNum);
    // Cleared first, since the loop takes the first fitting record only while Self is unset. If no
    // record fits, Self stays null and the partner and enemy queries return nothing.
    match.Self(nullptr);
    auto& list = match.PlayerList();
    list.clear();
    const bool watching = match.isViewMode() && match.ViewID >= 0;
    const std::uint32_t selfID =
        watching ? static_cast<std::uint32_t>(match.ViewID) : PlayerGlobal::Instance()->playerID();
    for (MatchPlayer& player : players) {
        auto record = std::make_shared<MatchPlayer>(std::move(player));
        // Self shares the record with the list rather than copying it, which the pointer
        // comparisons in ManagerMatch depend on.
        if (!match.Self() && record->PlayerID == selfID)
            match.Self(record);
        list.push_back(std::move(record));
    }
}

void MatchMapState(std::int32_t mapState, std::int32_t aiTeam, std::int32_t stageID, std::int32_t randSeed,
                   std::string_view battleName)
{
    ManagerMatch& match = *ManagerMatch::Instance();
    if (mapState == ManagerMatch::MAP_STATE_READY) {
        GameGlobal::StageID = stageID;
        GameGlobal::RandSeed = randSeed;
        GameGlobal::BattleName = std::string(battleName);
        auto& list = match.PlayerList();
        // Keeps a repeated ready state from adding the computer players twice: the second time a
        // PlayerID of 0 is found and the list stays as it is.
        const bool hasComputer = std::any_of(list.begin(), list.end(), [](const auto& p) { return p->PlayerID == 0; });
        if (aiTeam != 0 && !hasComputer)
            if (auto computers = StageManager::Instance().FillEnemyPlayer(match.FightType(), stageID, aiTeam))
                list.insert(list.end(), computers->begin(), computers->end());
    }
    // Comes after the stage, seed, name and computer players are stored, because switching to
    // ready can launch the battle at once.
    match.SwitchMapState(mapState);
    MatchScenes::Current().MarkPanelDirty("Panel_lobby");
}

void MatchJoin(std::int32_t mapState) { ManagerMatch::Instance()->SwitchMapState(mapState); }

void MatchLeave() { ManagerMatch::Instance()->SwitchMapState(ManagerMatch::MAP_STATE_NONE); }

void MatchReset() { ManagerMatch::Instance()->SwitchMapState(ManagerMatch::MAP_STATE_NONE); }

void MatchInvite(std::int32_t fightType, std::int32_t stageID, std::uint32_t playerID, std::string_view playerName)
{
    ManagerMatch& match = *ManagerMatch::Instance();
    // Any state other than MAP_STATE_NONE counts, so even a match still being prepared turns
    // invitations away.
    if (match.isBattleState())
        return;
    auto invite = std::make_shared<SingleInvite>();
    invite->FightType = fightType;
    invite->StageID = stageID;
    invite->PlayerID = playerID;
    invite->PlayerName = playerName;
    // The time runs from arrival, so waiting in the queue uses it up.
    invite->timer.Start(ManagerMatch::INVITE_SECONDS);
    match.AddInvite(std::move(invite));
}

void MatchInviteCancel(std::uint32_t playerID) { ManagerMatch::Instance()->CancelInvite(playerID); }

void MatchLoading(std::uint32_t playerID, std::int32_t percent)
{
    for (const auto& player : ManagerMatch::Instance()->PlayerList()) {
        if (player->PlayerID == playerID)
            player->Loading = percent;
    }
}

} // namespace game::PlayerApply
