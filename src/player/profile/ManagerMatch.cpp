/*
 * Holds the current match and turns each change of its map state into scene and panel moves.
 * SwitchMapState stores the new state first, then asks MatchScenes for the move that fits the
 * fight type and the scene now shown. The queries all read one player list, in which a PlayerID of
 * 0 marks a computer player, and they find Self in it by pointer. The list has to be complete
 * before the ready state is entered, since that step can start the battle. Invitations wait in a
 * queue of their own, which a reset of the match leaves alone.
 */
#include "player/profile/ManagerMatch.h"

#include "battle/GameGlobal.h"
#include "core/ClientPrefs.h"
#include "player/profile/MatchScenes.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerFriend.h"
#include "player/social/SinglePlayer.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* LOBBY = "lobby";
constexpr const char* LOGIN = "login";
constexpr const char* HOME = "home";
constexpr const char* SHOW_VS = "showvs";
constexpr const char* PANEL_GUILD = "Panel_guild";

} // namespace

ManagerMatch::ManagerMatch() { InitFightInfo(); }

void ManagerMatch::OnDestroy()
{
    // The battle may be reading another match by now; without this test, destroying this one would
    // take that one away.
    if (MatchServices::Instance() == this)
        MatchServices::SetInstance(nullptr);
}

void ManagerMatch::InitFightInfo()
{
    _fightType = FIGHT_NONE;
    ViewID = 0;
    ViewTeam = 0;
    _mapState = MAP_STATE_NONE;
    _maxPlayerNum = 0;
    _self.reset();
    _playerList.clear();
    PlayerHeroSetting().clear();
}

void ManagerMatch::RentWeaponSent()
{
    // A recommended player lends once; a friend's weapon stays on offer.
    if (_rentFriend != 0) {
        // The lookup needs the lender's id, so it has to come before both fields are zeroed.
        if (const auto lender = ManagerFriend::Instance().GetReCommendData(static_cast<std::uint32_t>(_rentFriend)))
            lender->bWeaponCanUse = false;
    }
    _rentWeapon = 0;
    _rentFriend = 0;
}

bool ManagerMatch::isPVEMode() const { return GameGlobal::TestMode || FightTypes::isPVEMode(_fightType); }

bool ManagerMatch::isSinglePlayer() const { return GameGlobal::TestMode || FightTypes::isSinglePlayer(_fightType); }

int ManagerMatch::GetPlayerRank() const { return PlayerGlobal::Instance()->Rank_rank(); }

std::vector<std::shared_ptr<MatchPlayer>> ManagerMatch::GetPlayers() const
{
    std::vector<std::shared_ptr<MatchPlayer>> players;
    for (const auto& player : _playerList) {
        if (player->PlayerID != 0)
            players.push_back(player);
    }
    return players;
}

bool ManagerMatch::AllReady() const
{
    // GetPlayers leaves out computer players, so only humans fill the seats, and their number has
    // to match exactly. With a maximum of 2, one human and one computer player count as 1 and the
    // answer is false.
    if (static_cast<int>(GetPlayers().size()) != _maxPlayerNum)
        return false;
    const auto needed = static_cast<std::size_t>(std::max(_maxPlayerNum, 0));
    if (_playerList.size() < needed)
        return false;
    // Only the leading seats are checked, which relies on humans standing before computer players.
    // With a maximum of 2, two humans followed by two computer players need just the first two
    // locked. A maximum of 0 without humans passes, as all_of holds for an empty range.
    return std::all_of(_playerList.begin(), _playerList.begin() + static_cast<std::ptrdiff_t>(needed),
                       [](const auto& player) { return player->isLock; });
}

std::optional<std::vector<std::shared_ptr<MatchPlayer>>> ManagerMatch::GetMatchPartners() const
{
    if (!_self)
        return std::nullopt;
    std::vector<std::shared_ptr<MatchPlayer>> partners;
    for (const auto& player : _playerList) {
        // The comparison is by pointer, so Self has to be the very record held in the list; an
        // equal copy would leave the player listed as his own partner.
        if (player != _self && player->TeamID == _self->TeamID)
            partners.push_back(player);
    }
    return partners;
}

std::optional<std::vector<std::shared_ptr<MatchPlayer>>> ManagerMatch::GetMatchEnemies() const
{
    if (!_self)
        return std::nullopt;
    std::vector<std::shared_ptr<MatchPlayer>> enemies;
    for (const auto& player : _playerList) {
        // Team 0 only watches and is nobody's enemy. For a Self on team 1, a list with teams 0, 1,
        // 2 and 2 yields the last two.
        if (player->TeamID != 0 && player->TeamID != _self->TeamID)
            enemies.push_back(player);
    }
    return enemies;
}

int ManagerMatch::GetAITeam() const
{
    for (const auto& player : _playerList) {
        if (player->PlayerID == 0)
            return player->TeamID;
    }
    return 0;
}

bool ManagerMatch::CheckPlayerLoading() const
{
    // Only humans hold the loading back: 100, 100 and a computer player at 0 give true, while 100
    // and 99 give false. An empty list gives true.
    return std::all_of(_playerList.begin(), _playerList.end(),
                       [](const auto& player) { return player->PlayerID == 0 || player->Loading >= 100; });
}

void ManagerMatch::SwitchMapState(int state)
{
    // Read before the store, because the way back to no match depends on the state being left.
    // States without a case below, such as MAP_STATE_MATCH, are only stored.
    const int previous = _mapState;
    _mapState = state;
    MatchScenes& scenes = MatchScenes::Current();
    switch (state) {
    case MAP_STATE_NONE: {
        // Outside the lobby the scene switch is the whole step; the reset and the panel marks
        // below are skipped.
        if (scenes.CurSceneName() != LOBBY) {
            scenes.SwitchLobby();
            return;
        }
        // Coming back from the look state keeps the fight info, the stage and the sub scene; just
        // the panels are marked.
        if (previous != MAP_STATE_LOOK) {
            InitFightInfo();
            GameGlobal::StageID = 0;
            if (scenes.PanelIsActive(PANEL_GUILD)) {
                scenes.SetLobbyShowTypeHome();
                scenes.SetPanelActive(PANEL_GUILD, true);
            } else {
                scenes.SetFrameModeHome();
                scenes.SetLobbyShowTypeHome();
                scenes.StartSwitchSubScene(HOME);
            }
        }
        for (const char* panel : {"Panel_lobby", "Panel_lobby_Legend", "Panel_frame"})
            scenes.MarkPanelDirty(panel);
        break;
    }
    case MAP_STATE_INIT:
        if (isPVEMode())
            break;
        if (scenes.CurSubSceneName() != HOME)
            scenes.StartSwitchSubScene(HOME);
        scenes.MarkPanelDirty("Panel_lobby");
        break;
    case MAP_STATE_LOOK:
        if (_fightType == FIGHT_FRIEND_1V1 || _fightType == FIGHT_FRIEND_2V2)
            break;
        scenes.StartSwitchSubScene(SHOW_VS);
        break;
    case MAP_STATE_CHAR:
        if (scenes.CurSubSceneName() != HOME)
            scenes.StartSwitchSubScene(HOME);
        break;
    case MAP_STATE_READY: {
        // Nobody waits before a board set-up: the stage script adds the
        // heroes whose set-up is to come.
        PlayerHeroSetting().clear();
        StageManager& stages = StageManager::Instance();
        // A pending next stage restarts the battle and bypasses the scene checks below. Zeroing it
        // lets the following ready state take the ordinary route.
        if (stages.GoNextStage > 0) {
            scenes.ReBattle();
            stages.GoNextStage = 0;
            break;
        }
        const std::string scene = scenes.CurSceneName();
        // The battle is entered from the lobby or login scene only. If the versus screen is
        // already up, a repeated ready state leaves it running.
        if ((scene != LOBBY && scene != LOGIN) || scenes.CurSubSceneName() == SHOW_VS)
            break;
        if (isRankMode() || isFreeMode() || isChallengeMode())
            scenes.StartSwitchSubScene(SHOW_VS);
        else
            scenes.SwitchBattle();
        break;
    }
    default:
        break;
    }
}

void ManagerMatch::AddInvite(std::shared_ptr<SingleInvite> invite)
{
    // Refusing null here lets DeQueueInvite and CancelInvite dereference every queued entry
    // untested.
    if (invite)
        _inviteQueue.push_back(std::move(invite));
}

std::shared_ptr<SingleInvite> ManagerMatch::DeQueueInvite()
{
    while (!_inviteQueue.empty()) {
        std::shared_ptr<SingleInvite> invite = std::move(_inviteQueue.front());
        _inviteQueue.pop_front();
        // With three queued and the first expired, the first is dropped, the second is returned as
        // the current one and the third stays. Expired entries not yet reached still count in
        // InviteCount.
        if (!invite->timer.IsTimeUp()) {
            _curInvite = invite;
            return invite;
        }
    }
    _curInvite.reset();
    return nullptr;
}

void ManagerMatch::CancelInvite(std::uint32_t playerID)
{
    std::erase_if(_inviteQueue, [playerID](const auto& invite) { return invite->PlayerID == playerID; });
}

std::vector<MatchPlayerView> ManagerMatch::PlayerList() const
{
    std::vector<MatchPlayerView> views;
    views.reserve(_playerList.size());
    for (const auto& player : _playerList)
        views.push_back(player->View());
    return views;
}

int ManagerMatch::SelfIndex() const
{
    const auto found = std::find(_playerList.begin(), _playerList.end(), _self);
    // An unset Self gives -1, as does one missing from the list. Otherwise the index fits the
    // views of PlayerList, which keep the same order.
    return (_self && found != _playerList.end()) ? static_cast<int>(found - _playerList.begin()) : -1;
}

int ManagerMatch::TestHeroID() const { return GameGlobal::TestMode ? ClientPrefs::TestHeroID() : 0; }

bool ManagerMatch::TestMode() const { return GameGlobal::TestMode; }

int ManagerMatch::StageID() const { return GameGlobal::StageID; }

std::string ManagerMatch::BattleName() const { return GameGlobal::BattleName; }

} // namespace game
