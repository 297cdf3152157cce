#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/board/BattlePlayer.h"
#include "rules/board/CharRecord.h"
#include "rules/board/MapVector.h"

namespace game {

class CharObject;

// Per cell (x, y) of the board: a summed value of the team's units.
using CellTable = std::array<std::array<int, MapVector::MAP_HEIGHT>, MapVector::MAP_WIDTH>;

// One of the two teams of a battle: its players, its computer player and the
// summed attack tables that the computer players read as danger maps.
class BattleTeam {
public:
    explicit BattleTeam(int team);

    // The battle statistics of this team.
    CharRecord Record;
    CellTable AttackTableNoMove{};
    CellTable AttackTable{};
    CellTable AttackTower{};

    int teamID() const { return teamID_; }
    void SetTeamID(int value) { teamID_ = value; }
    // Owns the team's computer-controlled units; not a member.
    BattlePlayer& teamAI() { return *teamAI_; }
    const BattlePlayer& teamAI() const { return *teamAI_; }
    bool HavePlayer() const { return havePlayer_; }
    const std::vector<std::shared_ptr<BattlePlayer>>& Members() const { return members_; }

    void AddMember(const std::shared_ptr<BattlePlayer>& member);
    void DelMember(const std::shared_ptr<BattlePlayer>& member);
    int GetRealPlayerCount() const;
    int GetAlivePlayerCount() const;
    // A team without members counts as lost.
    bool IsLose() const;
    void ResetActionState();
    bool isServerSyncTurn() const;
    // Every member whose sync a client seen from `seenFrom` awaits
    // (BattleGlobal::IsSyncAwaited) has reached the turn; seen from no one,
    // every member still in the sync.
    bool IsAllSyncTurn(int turn, const BattlePlayer* seenFrom = nullptr) const;
    bool CheckSyncTurn(int turn) const;
    bool IsRopeBurn(int turn) const;
    bool CheckSyncSeed(int turn, int& seed) const;
    void ClearAttackTable();
    // The summed tables of the team's units on the board, in board order;
    // the towers' reach is summed apart as well.
    void CacuAttackTable(const std::vector<CharObject*>& units);

private:
    int teamID_;
    std::vector<std::shared_ptr<BattlePlayer>> members_;
    std::unique_ptr<BattlePlayer> teamAI_;
    bool havePlayer_ = false;
};

} // namespace game
