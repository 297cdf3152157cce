#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/board/BattleEventManager.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/BattleTeam.h"
#include "rules/board/MatchServices.h"

namespace game {

class CharObject;
class StageGameData;

// The battle-wide state: who plays in which team, whose turn it is, and
// whether the players are in step. Filled anew each time a battle is entered
// and kept after it is left, so the result screens can still read it.
class BattleGlobal {
public:
    static BattleGlobal& Instance();

    // Sets the state up for the battle about to be played, from the current
    // stage row and the match. Without a stage row or a local match player
    // the battle has no teams and no players.
    void OnEnterBattle();
    // The same once the stage row and the match are known: teams 1 and 2, a
    // battle player for every match player of a team (watchers get none), the
    // local player, and a fresh stage script. The previous battle's local
    // player and script are dropped first, so a watcher is never taken for
    // its last battle's player, nor a new battle for decided.
    void EnterBattle(const std::vector<MatchPlayerView>& players, int selfIndex, const StageGameData* stage);
    // Clears players and teams (the state of a battle that has no stage).
    void ClearBattle();
    void OnLeaveBattle() {}

    const std::vector<std::shared_ptr<BattlePlayer>>& PlayerList() const { return playerList_; }
    const std::vector<std::unique_ptr<BattleTeam>>& TeamList() const { return teamList_; }
    BattlePlayer* MyPlayer() const { return myPlayer_.get(); }
    std::uint32_t MyPlayerID() const { return myPlayer_ ? myPlayer_->playerID() : 0; }
    int MyPlayerTeamID() const { return myPlayer_ ? myPlayer_->teamID() : 0; }
    // The board is drawn mirrored for every viewer who is not on team 2.
    bool IsUpsideDown() const { return MyPlayerTeamID() != 2; }

    const StageGameData* CurStageData() const { return curStageData_; }
    int CurStageID() const;
    BattleTeam* CurTeam() const;
    int CurTeamID() const;
    int CurTeamIndex() const { return curTeamIndex_; }
    BattleTeam* GetBattleTeam(int teamID) const;
    BattleTeam* GetEnemyTeam(int teamID) const;
    // By npc id when it is not 0, else by player id.
    BattlePlayer* GetBattlePlayer(std::uint32_t playerID, std::uint32_t npcID) const;
    bool IsMyTurn() const;
    bool IsMyControl() const;

    // The next team turn; after the last team a new turn begins.
    void SwitchToNextTeam();
    void OnEventNextTurn();
    void OnEventNextSubTurn();
    int CurTurnNumber() const;
    int CurSubTurnNumber() const;
    int CurTurnDollar() const;
    bool IsEventResulted() const;
    BattleEventManager* EventManager() const { return eventManager_.get(); }
    // The stage script's rows for turn starts and ends, deaths and mana.
    void OnEventStartTurn();
    void OnEventEndTurn();
    void OnEventCharDie(const CharObject& obj);
    void OnEventManaChanged(const CharObject& obj, int value);
    // The stage script's tag cells; (0, 0) and nothing without a script.
    MapVector GetTagPosition(int tag, BattleEventTagMode mode) const;
    std::vector<MapVector> GetAllTagPosition(int tag, BattleEventTagMode mode) const;

    static constexpr int ResultedSyncTurn = 0xFFFF;
    // Sub-turn x 8 plus a step of the battle phase; 0xFFFF once decided.
    int CurSyncTurnNumber() const;
    static int SyncTurnNumber(int subTurn, int phase);
    // The states in which another client no longer waits for a player's
    // syncs: the player lost, or the server plays its turn.
    static constexpr std::int32_t OutOfSyncStates = BattlePlayer::SYNC_STATE_C_LOSE | BattlePlayer::SYNC_STATE_S_SWITCH;
    // Whose sync a client waits for at a sync point, seen from `seenFrom`:
    // the client's own player, the player a replay follows, or null for a
    // watcher of a live battle. Its own sync always, lost or switched, since
    // its client waits for its own pass to come back; another player's only
    // while that player is in none of the OutOfSyncStates. The computer
    // (player id 0) sends none. Every wait for syncs derives from this one
    // rule, so a replay waits where its recording client waited.
    static bool IsSyncAwaited(const BattlePlayer& player, const BattlePlayer* seenFrom);
    bool IsMyPlayerSync() const;
    // Every player whose sync the local player's client awaits reported the
    // sync turn, with one common value. Differing values are a
    // desynchronisation: it is logged and reported, and the battle is given
    // up.
    bool IsAllPlayerSync();
    // The board's units whose owner is a battle player with that unsync mark.
    std::vector<CharObject*> GetUnSyncCharObjs(bool isUnSync) const;
    // The current team's players that are still in the sync reached the
    // current sync turn: its hero phase is over for a client that watches it.
    bool IsCurTeamSync() const;
    // The same for every player of the current team whose sync the local
    // player's client awaits, its own among them.
    bool IsCurTeamAwaitedSync() const;
    bool IsCurTeamShouldTurned() const;
    bool IsCurTeamTurned() const;
    bool IsCurTeamRopeBurn(bool isSync) const;

private:
    std::vector<std::shared_ptr<BattlePlayer>> playerList_;
    std::vector<std::unique_ptr<BattleTeam>> teamList_;
    std::unique_ptr<BattleEventManager> eventManager_;
    std::shared_ptr<BattlePlayer> myPlayer_;
    const StageGameData* curStageData_ = nullptr;
    std::int32_t curTeamIndex_ = -1;
};

} // namespace game
