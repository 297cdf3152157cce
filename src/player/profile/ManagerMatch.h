#pragma once

#include "battle/ServerMatch.h"
#include "core/SingletonBase.h"
#include "player/profile/MatchPlayer.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace game {

// The match the player is preparing, playing or watching: its fight type,
// the map state that moves the client between the lobby, the versus screen
// and the battle, the players (humans as the server lists them, computer
// players after them), the weapon rented from a friend, and the queue of
// invitations from other players. The match messages fill it (see
// MatchApply.h), as do the stage entry, the tutorial start and the replay
// loader; the battle reads it as its match services. Logging out destroys
// it.
class ManagerMatch final : public SingletonBase<ManagerMatch>, public ServerMatch {
public:
    // Fight types, as FightTypes names them.
    static constexpr int FIGHT_NONE = FightTypes::FIGHT_NONE;
    static constexpr int FIGHT_FRIEND_1V1 = FightTypes::FIGHT_FRIEND_1V1;
    static constexpr int FIGHT_RANK_1V1 = FightTypes::FIGHT_RANK_1V1;
    static constexpr int FIGHT_FREE_1V1 = FightTypes::FIGHT_FREE_1V1;
    static constexpr int FIGHT_FRIEND_2V2 = FightTypes::FIGHT_FRIEND_2V2;
    static constexpr int FIGHT_RANK_2V2 = FightTypes::FIGHT_RANK_2V2;
    static constexpr int FIGHT_FREE_2V2 = FightTypes::FIGHT_FREE_2V2;
    static constexpr int FIGHT_TUTORIAL = FightTypes::FIGHT_TUTORIAL;
    static constexpr int FIGHT_HERO_ADVENTURE = FightTypes::FIGHT_HERO_ADVENTURE;
    static constexpr int FIGHT_DAILY = FightTypes::FIGHT_DAILY;
    static constexpr int FIGHT_WEAPON_HUNT = FightTypes::FIGHT_WEAPON_HUNT;
    static constexpr int FIGHT_FRIEND_WEAPON = FightTypes::FIGHT_FRIEND_WEAPON;
    static constexpr int FIGHT_HERO_CHALLENGE = FightTypes::FIGHT_HERO_CHALLENGE;
    static constexpr int FIGHT_EVENT_CHALLENGE = FightTypes::FIGHT_EVENT_CHALLENGE;
    static constexpr int FIGHT_PVP_TUTORIAL = FightTypes::FIGHT_PVP_TUTORIAL;
    static constexpr int FIGHT_VIEW = FightTypes::FIGHT_VIEW;
    static constexpr int FIGHT_1V1_AI = FightTypes::FIGHT_1V1_AI;
    static constexpr int FIGHT_CHALLENGE_1V1 = FightTypes::FIGHT_CHALLENGE_1V1;
    static constexpr int FIGHT_CHALLENGE_2V2 = FightTypes::FIGHT_CHALLENGE_2V2;
    static constexpr int FIGHT_PRACTICE = FightTypes::FIGHT_PRACTICE;

    // Map states (6 is not used).
    static constexpr int MAP_STATE_NONE = 0;
    static constexpr int MAP_STATE_INIT = 1;
    static constexpr int MAP_STATE_LOOK = 2;
    static constexpr int MAP_STATE_MATCH = 3;
    static constexpr int MAP_STATE_CHAR = 4;
    static constexpr int MAP_STATE_READY = 5;
    static constexpr int MAP_STATE_DONE = 7;

    // The seconds an invitation waits for its answer.
    static constexpr float INVITE_SECONDS = 60.0f;

    ManagerMatch();

    // The match of the process; MatchServices::Instance is the match the
    // battle reads, which this one is while its battle runs.
    using SingletonBase<ManagerMatch>::Instance;

    int FightType() const override { return _fightType; }
    void FightType(int type) { _fightType = type; }
    int MapState() const { return _mapState; }
    // Stores only (the replay loader sets it so).
    void MapState(int state) { _mapState = state; }
    int rentWeapon() const { return _rentWeapon; }
    void rentWeapon(int id) { _rentWeapon = id; }
    int rentFriend() const { return _rentFriend; }
    void rentFriend(int id) { _rentFriend = id; }
    int MaxPlayerNum() const { return _maxPlayerNum; }
    void MaxPlayerNum(int count) { _maxPlayerNum = count; }
    const std::shared_ptr<MatchPlayer>& Self() const { return _self; }
    void Self(std::shared_ptr<MatchPlayer> player) { _self = std::move(player); }
    // The match's records. Through MatchServices (a const match) the same
    // players read as the battle's views.
    std::vector<std::shared_ptr<MatchPlayer>>& PlayerList() { return _playerList; }
    const std::shared_ptr<SingleInvite>& CurInvite() const { return _curInvite; }
    // The current invitation is taken (answered or dropped); the queue stays.
    void ClearCurInvite() { _curInvite.reset(); }

    int ViewID = 0;
    int ViewTeam = 0;

    // Back to no match; the invitations and the rented weapon stay.
    void InitFightInfo() override;
    int RentWeaponID() const override { return _rentWeapon; }
    int RentFriendID() const override { return _rentFriend; }
    // Clears both; a lender among the recommended players has lent.
    void RentWeaponSent() override;

    // Predicates of the fight type; a test battle counts as a solo PvE one.
    bool isMultiPlayer() const override { return FightTypes::isMultiPlayer(_fightType); }
    bool isPVPMode() const override { return FightTypes::isPVPMode(_fightType); }
    bool isPVEMode() const;
    bool isSinglePlayer() const;
    bool isTwoPlayer() const { return FightTypes::isTwoPlayer(_fightType); }
    bool isFourPlayer() const { return FightTypes::isFourPlayer(_fightType); }
    static bool CheckViewMode(int type) { return FightTypes::CheckViewMode(type); }
    bool isBattleMode() const { return FightTypes::isBattleMode(_fightType); }
    bool isBattleState() const { return _mapState != MAP_STATE_NONE; }
    bool isFriendMode() const { return FightTypes::isFriendMode(_fightType); }
    bool isFreeMode() const { return FightTypes::isFreeMode(_fightType); }
    bool isTutorial() const override { return FightTypes::isTutorial(_fightType); }
    bool isAdventureMode() const { return FightTypes::isAdventureMode(_fightType); }
    bool isDailyMode() const { return FightTypes::isDailyMode(_fightType); }
    bool isWeaponHuntMode() const override { return FightTypes::isWeaponHuntMode(_fightType); }
    bool isFriendWeaponMode() const { return FightTypes::isFriendWeaponMode(_fightType); }
    bool isHeroChallengeMode() const override { return FightTypes::isHeroChallengeMode(_fightType); }
    bool isEventMode() const { return FightTypes::isEventMode(_fightType); }
    bool isPVPTutorialMode() const { return FightTypes::isPVPTutorialMode(_fightType); }
    bool is1V1AI() const { return FightTypes::is1V1AI(_fightType); }
    bool isChallengeMode() const { return FightTypes::isChallengeMode(_fightType); }

    // The player's rank grade, whatever the fight type.
    int GetPlayerRank() const;
    std::vector<std::shared_ptr<MatchPlayer>> GetPlayers() const;
    bool AllReady() const;
    // None while Self is not set.
    std::optional<std::vector<std::shared_ptr<MatchPlayer>>> GetMatchPartners() const;
    std::optional<std::vector<std::shared_ptr<MatchPlayer>>> GetMatchEnemies() const;
    int GetAITeam() const;
    bool CheckPlayerLoading() const;

    // Stores the state and moves the client: the lobby, the versus screen
    // or the battle.
    void SwitchMapState(int state);

    void AddInvite(std::shared_ptr<SingleInvite> invite);
    bool IsGetInvite() const { return !_inviteQueue.empty(); }
    // The oldest invitation still open (expired ones are dropped on the
    // way); null when none is left.
    std::shared_ptr<SingleInvite> DeQueueInvite();
    // Drops the queued invitations of that player; CurInvite stays.
    void CancelInvite(std::uint32_t playerID);
    std::size_t InviteCount() const { return _inviteQueue.size(); }

    // Match services.
    std::vector<MatchPlayerView> PlayerList() const override;
    int SelfIndex() const override;
    int TestHeroID() const override;
    bool TestMode() const override;
    int StageID() const override;
    std::string BattleName() const override;

protected:
    void OnDestroy() override;

private:
    int _fightType = 0;
    std::deque<std::shared_ptr<SingleInvite>> _inviteQueue;
    int _mapState = 0;
    int _rentWeapon = 0;
    int _rentFriend = 0;
    int _maxPlayerNum = 0;
    std::shared_ptr<MatchPlayer> _self;
    std::vector<std::shared_ptr<MatchPlayer>> _playerList;
    std::shared_ptr<SingleInvite> _curInvite;
};

} // namespace game
