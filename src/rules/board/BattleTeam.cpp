/*
 * Keeps a team's member list and answers questions about it by scanning the members: who still
 * plays, who has reached a sync turn, and whether their seeds agree. A player ID of 0 marks a
 * computer player, which several of the scans skip or reject. The attack tables are separate from
 * the members; they are rebuilt from the units' own tables on request.
 */
#include "rules/board/BattleTeam.h"

#include <algorithm>

#include "rules/board/BattleArithmetic.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "core/Log.h"

namespace game {

// The computer player gets ID 0 and a back pointer to this team, but is not put in members_, so
// the scans below do not see it.
BattleTeam::BattleTeam(int team) : teamID_(team), teamAI_(std::make_unique<BattlePlayer>(0, 0, "Com", 0))
{
    teamAI_->ownTeam = this;
}

void BattleTeam::AddMember(const std::shared_ptr<BattlePlayer>& member)
{
    member->ownTeam = this;
    members_.push_back(member);
    // havePlayer_ is a cached answer, so it has to be recomputed after each change of members_.
    havePlayer_ = GetRealPlayerCount() > 0;
}

void BattleTeam::DelMember(const std::shared_ptr<BattlePlayer>& member)
{
    member->ownTeam = nullptr;
    members_.erase(std::remove(members_.begin(), members_.end(), member), members_.end());
    havePlayer_ = GetRealPlayerCount() > 0;
}

int BattleTeam::GetRealPlayerCount() const
{
    return static_cast<int>(std::count_if(members_.begin(), members_.end(),
                                          [](const auto& m) { return m->playerID() != 0; }));
}

int BattleTeam::GetAlivePlayerCount() const
{
    return static_cast<int>(std::count_if(members_.begin(), members_.end(),
                                          [](const auto& m) { return m->playerID() != 0 && !m->isLose(); }));
}

bool BattleTeam::IsLose() const
{
    return std::all_of(members_.begin(), members_.end(), [](const auto& m) { return m->isLose(); });
}

void BattleTeam::ResetActionState()
{
    for (const auto& member : members_) {
        // Clears just the rope-burn bit; the other sync state bits keep their values.
        member->SetSyncState(member->syncState() & ~BattlePlayer::SYNC_STATE_C_ROPEBURN);
    }
}

bool BattleTeam::isServerSyncTurn() const
{
    return std::all_of(members_.begin(), members_.end(), [](const auto& m) { return m->isServerSyncTurn(); });
}

bool BattleTeam::IsAllSyncTurn(int turn, const BattlePlayer* seenFrom) const
{
    return std::all_of(members_.begin(), members_.end(), [turn, seenFrom](const auto& m) {
        return !BattleGlobal::IsSyncAwaited(*m, seenFrom) || m->isSyncTurn(turn);
    });
}

bool BattleTeam::CheckSyncTurn(int turn) const
{
    // One living real player at the turn is enough here, while IsAllSyncTurn needs each awaited
    // member to be there.
    return std::any_of(members_.begin(), members_.end(), [turn](const auto& m) {
        return m->playerID() != 0 && !m->isLose() && m->isSyncTurn(turn);
    });
}

bool BattleTeam::IsRopeBurn(int turn) const
{
    for (const auto& member : members_) {
        // A computer or beaten member makes the whole answer false instead of being skipped. A
        // team without members gives true.
        if (member->playerID() == 0 || member->isLose()) {
            return false;
        }
        if (!member->isSyncTurn(turn) && !member->isServerSyncTurn() && !member->isRopeBurn()) {
            return false;
        }
    }
    return true;
}

// Seeds 7 and 7 give true with seed 7; seeds 7 and 9 log an error and give false. With no living
// real player the result is true and seed stays -1, so a caller must expect that value.
bool BattleTeam::CheckSyncSeed(int turn, int& seed) const
{
    seed = -1;
    for (const auto& member : members_) {
        if (member->playerID() == 0 || member->isLose()) {
            continue;
        }
        if (member->syncTurn() < turn) {
            return false;
        }
        if (seed == -1) {
            seed = member->syncSeed();
        } else if (member->syncSeed() != seed) {
            Log::Error("out of sync!");
            return false;
        }
    }
    return true;
}

void BattleTeam::ClearAttackTable()
{
    AttackTableNoMove = {};
    AttackTable = {};
    AttackTower = {};
}

} // namespace game

namespace game {

void BattleTeam::CacuAttackTable(const std::vector<CharObject*>& units)
{
    // Starting from zero keeps a repeated call from counting the units twice.
    ClearAttackTable();
    for (const CharObject* unit : units) {
        if (unit->ownTeamID() != teamID_) {
            continue;
        }
        for (std::size_t x = 0; x < AttackTable.size(); ++x) {
            for (std::size_t y = 0; y < AttackTable[x].size(); ++y) {
                AttackTable[x][y] = BattleArithmetic::WrapAdd(AttackTable[x][y], unit->AttackTable[x][y]);
                AttackTableNoMove[x][y] =
                    BattleArithmetic::WrapAdd(AttackTableNoMove[x][y], unit->AttackTableNoMove[x][y]);
                if (unit->isTower()) {
                    // Towers are counted in AttackTable too; this extra sum takes their
                    // AttackTable values, not the no-move ones.
                    AttackTower[x][y] = BattleArithmetic::WrapAdd(AttackTower[x][y], unit->AttackTable[x][y]);
                }
            }
        }
    }
}

} // namespace game
