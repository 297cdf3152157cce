#pragma once

#include <cstdint>
#include <string>

#include "rules/board/CharRecord.h"

namespace game {

class BattleTeam;

// A player of the running battle with its lockstep sync record.
class BattlePlayer {
public:
    // State bits: S_ bits say what the server reported, C_ bits what the
    // client decided itself.
    static constexpr std::int32_t SYNC_STATE_S_ROPEBURN = 1;
    static constexpr std::int32_t SYNC_STATE_C_ROPEBURN = 2;
    static constexpr std::int32_t SYNC_STATE_S_TURN = 4;
    static constexpr std::int32_t SYNC_STATE_C_TURN = 8;
    static constexpr std::int32_t SYNC_STATE_S_LOSE = 16;
    static constexpr std::int32_t SYNC_STATE_C_LOSE = 32;
    static constexpr std::int32_t SYNC_STATE_S_OFFLINE = 64;
    static constexpr std::int32_t SYNC_STATE_C_ONLINE = 128;
    static constexpr std::int32_t SYNC_STATE_S_SWITCH = 256;
    static constexpr std::int32_t SYNC_STATE_C_SWITCH = 512;

    BattlePlayer(std::uint32_t id, std::uint32_t npc, std::string name, std::int32_t score);

    // The battle statistics of this player.
    CharRecord Record;
    // The player's team: set by BattleTeam::AddMember, cleared by DelMember.
    BattleTeam* ownTeam = nullptr;

    std::uint32_t playerID() const { return playerID_; }
    void SetPlayerID(std::uint32_t value) { playerID_ = value; }
    std::uint32_t npcID() const { return npcID_; }
    void SetNpcID(std::uint32_t value) { npcID_ = value; }
    const std::string& playerName() const { return playerName_; }
    void SetPlayerName(std::string value) { playerName_ = std::move(value); }
    std::int32_t rankScore() const { return rankScore_; }
    void SetRankScore(std::int32_t value) { rankScore_ = value; }
    std::int32_t syncTurn() const { return syncTurn_; }
    void SetSyncTurn(std::int32_t value) { syncTurn_ = value; }
    std::int32_t syncSeed() const { return syncSeed_; }
    void SetSyncSeed(std::int32_t value) { syncSeed_ = value; }
    std::int32_t syncSerial() const { return syncSerial_; }
    void SetSyncSerial(std::int32_t value) { syncSerial_ = value; }
    std::int32_t syncState() const { return syncState_; }
    void SetSyncState(std::int32_t value) { syncState_ = value; }
    std::int32_t hallVip() const { return hallVip_; }
    bool isYearVip() const { return isYearVip_; }
    bool isSuperVip() const { return isSuperVip_; }
    const std::string& GuildName() const { return guildName_; }
    void SetGuildName(std::string value) { guildName_ = std::move(value); }
    std::int32_t MasterCount() const { return masterCount_; }
    bool isUnSyncNow() const { return isUnSyncNow_; }
    void SetIsUnSyncNow(bool value) { isUnSyncNow_ = value; }

    // Back to the start values of the sync record (a stage reset).
    void OnTurnReset();
    void SetMasterCount(std::int32_t count) { masterCount_ = count; }
    void SetWyVip(bool isYear, bool isSuper, std::int32_t vip);
    // The local player acted in the current turn.
    void UpdateActionState() { syncState_ |= SYNC_STATE_C_ROPEBURN; }

    bool isLose() const { return (syncState_ & SYNC_STATE_C_LOSE) != 0; }
    void SetLose() { syncState_ |= SYNC_STATE_C_LOSE; }
    void ClearLose() { syncState_ &= ~SYNC_STATE_C_LOSE; }
    // A human player still in the battle.
    bool isPlayer() const { return playerID_ != 0 && !isLose(); }
    bool isServerPlayer() const { return npcID_ != 0; }
    bool isRopeBurn() const { return (syncState_ & SYNC_STATE_S_ROPEBURN) != 0; }
    bool isServerSyncTurn() const { return (syncState_ & SYNC_STATE_S_SWITCH) != 0; }
    bool isSyncTurn(std::int32_t turn) const { return syncTurn_ >= turn; }
    // A team turn ended: both switch bits are cleared.
    void OnTurnEnd() { syncState_ &= ~(SYNC_STATE_S_SWITCH | SYNC_STATE_C_SWITCH); }
    // The team's id; 0 for a player outside every team.
    int teamID() const;

private:
    std::uint32_t playerID_;
    std::uint32_t npcID_;
    std::string playerName_;
    std::int32_t rankScore_;
    std::int32_t syncTurn_ = -1;
    std::int32_t syncSeed_ = -1;
    std::int32_t syncSerial_ = 1;
    std::int32_t syncState_ = SYNC_STATE_C_ROPEBURN;
    std::int32_t hallVip_ = 0;
    bool isYearVip_ = false;
    bool isSuperVip_ = false;
    std::string guildName_;
    std::int32_t masterCount_ = 0;
    bool isUnSyncNow_ = false;
};

} // namespace game
