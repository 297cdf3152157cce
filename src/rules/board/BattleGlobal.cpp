/*
 * Builds the state of one battle and answers whose turn it is and whether the clients agree.
 * EnterBattle fills teams, players, local player and stage script; SwitchToNextTeam then moves the
 * team index and tells the script. Event calls are passed on to the script, and without one they
 * do nothing or return a neutral value. The sync checks combine the script's sub-turn with the
 * scene's phase into one number and compare it with the sync turn each player last reported.
 */
#include "rules/board/BattleGlobal.h"

#include <algorithm>

#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"

namespace game {

BattleGlobal& BattleGlobal::Instance()
{
    // One instance outlives every battle, so whatever ClearBattle leaves untouched would carry
    // over into the next one.
    static BattleGlobal instance;
    return instance;
}

void BattleGlobal::ClearBattle()
{
    playerList_.clear();
    teamList_.clear();
    curTeamIndex_ = -1;
    curStageData_ = nullptr;
    // A watcher gets no battle player, so neither the last battle's local
    // player nor its decided script may be taken over into this one.
    myPlayer_.reset();
    eventManager_.reset();
}

void BattleGlobal::OnEnterBattle()
{
    const MatchServices* match = MatchServices::Instance();
    if (!match) {
        // EnterBattle, which otherwise does the clearing, is not reached on this path.
        ClearBattle();
        Log::Warn("a battle was entered without a match; the battle has no teams");
        return;
    }
    EnterBattle(match->PlayerList(), match->SelfIndex(), GameData::Instance().GetStageData(match->StageID()));
}

void BattleGlobal::EnterBattle(const std::vector<MatchPlayerView>& players, int selfIndex, const StageGameData* stage)
{
    ClearBattle();
    curStageData_ = stage;
    if (!stage) {
        Log::Warn("the stage of the battle has no row; the battle has no teams");
        return;
    }
    // Failing here still keeps curStageData_, so CurStageID answers while there are no teams,
    // players or script.
    if (selfIndex < 0 || selfIndex >= static_cast<int>(players.size())) {
        Log::Warn("the match has no local player; the battle has no teams");
        return;
    }
    eventManager_ = std::make_unique<BattleEventManager>(*stage);
    teamList_.push_back(std::make_unique<BattleTeam>(1));
    teamList_.push_back(std::make_unique<BattleTeam>(2));
    curTeamIndex_ = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const MatchPlayerView& match = players[i];
        BattleTeam* team = GetBattleTeam(match.TeamID);
        if (!team || match.TeamID == 0) {
            continue;
        }
        auto player = std::make_shared<BattlePlayer>(match.PlayerID, match.AIControlID, match.PlayerName, match.Rank);
        player->SetMasterCount(match.MasterCount);
        player->SetWyVip(match.isYearVip, match.isSuperVip, match.HallVip);
        team->AddMember(player);
        playerList_.push_back(player);
        // selfIndex counts in players, not in playerList_, which has no entry for a watcher. With
        // a watcher at 0 and the local player at 1, that player ends up at playerList_[0]. If the
        // local entry is itself a watcher, myPlayer_ stays null.
        if (static_cast<int>(i) == selfIndex) {
            myPlayer_ = player;
        }
    }
}

int BattleGlobal::CurStageID() const
{
    return curStageData_ ? curStageData_->id : 0;
}

// Null while the index is -1, as after ClearBattle. The team queries below rely on this null check
// to answer false or 0.
BattleTeam* BattleGlobal::CurTeam() const
{
    if (curTeamIndex_ < 0 || curTeamIndex_ >= static_cast<int>(teamList_.size())) {
        return nullptr;
    }
    return teamList_[static_cast<std::size_t>(curTeamIndex_)].get();
}

int BattleGlobal::CurTeamID() const
{
    const BattleTeam* team = CurTeam();
    return team ? team->teamID() : 0;
}

BattleTeam* BattleGlobal::GetBattleTeam(int teamID) const
{
    for (const auto& team : teamList_) {
        if (team->teamID() == teamID) {
            return team.get();
        }
    }
    return nullptr;
}

// Takes the first team with a different id, which is the opponent only because there are two
// teams. An id of neither team, such as a watcher's 0, yields the first team.
BattleTeam* BattleGlobal::GetEnemyTeam(int teamID) const
{
    for (const auto& team : teamList_) {
        if (team->teamID() != teamID) {
            return team.get();
        }
    }
    return nullptr;
}

BattlePlayer* BattleGlobal::GetBattlePlayer(std::uint32_t playerID, std::uint32_t npcID) const
{
    for (const auto& player : playerList_) {
        if (npcID != 0 ? player->npcID() == npcID : player->playerID() == playerID) {
            return player.get();
        }
    }
    return nullptr;
}

bool BattleGlobal::IsMyTurn() const
{
    // The null check matters for a watcher: its team id of 0 would otherwise equal CurTeamID when
    // there is no current team.
    return myPlayer_ && myPlayer_->teamID() == CurTeamID();
}

bool BattleGlobal::IsMyControl() const
{
    const BattleSceneServices* scene = BattleSceneServices::Instance();
    return IsMyTurn() && scene && scene->isPlayerControl();
}

// With two teams the index goes from 0 to 1 and a sub-turn begins; the next call reaches 2, wraps
// to 0 and begins a turn. The index is updated before the script is told, so a script that asks
// for the current team gets the new one.
void BattleGlobal::SwitchToNextTeam()
{
    curTeamIndex_ += 1;
    if (curTeamIndex_ < static_cast<int>(teamList_.size())) {
        OnEventNextSubTurn();
    } else {
        curTeamIndex_ = 0;
        OnEventNextTurn();
    }
}

void BattleGlobal::OnEventNextTurn()
{
    if (eventManager_) {
        eventManager_->OnNextTurn();
    }
}

void BattleGlobal::OnEventNextSubTurn()
{
    if (eventManager_) {
        eventManager_->OnNextSubTurn();
    }
}

int BattleGlobal::CurTurnNumber() const
{
    return eventManager_ ? eventManager_->GetTurnNumber() : 0;
}

int BattleGlobal::CurSubTurnNumber() const
{
    return eventManager_ ? eventManager_->GetSubTurnNumber() : 0;
}

int BattleGlobal::CurTurnDollar() const
{
    return eventManager_ ? eventManager_->GetTurnDollar() : 0;
}

bool BattleGlobal::IsEventResulted() const
{
    return eventManager_ && eventManager_->IsResulted();
}

void BattleGlobal::OnEventStartTurn()
{
    if (eventManager_) {
        eventManager_->OnStartTurn();
    }
}

void BattleGlobal::OnEventEndTurn()
{
    if (eventManager_) {
        eventManager_->OnEndTurn();
    }
}

void BattleGlobal::OnEventCharDie(const CharObject& obj)
{
    if (eventManager_) {
        eventManager_->OnCharDie(obj);
    }
}

void BattleGlobal::OnEventManaChanged(const CharObject& obj, int value)
{
    if (eventManager_) {
        eventManager_->OnManaChanged(obj, value);
    }
}

MapVector BattleGlobal::GetTagPosition(int tag, BattleEventTagMode mode) const
{
    return eventManager_ ? eventManager_->GetTagPosition(tag, mode) : MapVector::zero;
}

std::vector<MapVector> BattleGlobal::GetAllTagPosition(int tag, BattleEventTagMode mode) const
{
    return eventManager_ ? eventManager_->GetAllTagPosition(tag, mode) : std::vector<MapVector>{};
}

// Maps a phase to a step from 0 to 4, so numbers rise through a sub-turn and stay below those of
// the next. In sub-turn 3, Hero (11) gives 3 * 8 + 2 = 26 and TowerAfter (14) gives 28, while
// sub-turn 4 starts at 32. The comparisons depend on the order of the PhaseState values.
int BattleGlobal::SyncTurnNumber(int subTurn, int phase)
{
    int step = 4;
    if (phase < static_cast<int>(PhaseState::HeroBeforeSync)) {
        step = 0;
    } else if (phase <= static_cast<int>(PhaseState::HeroReborn)) {
        step = 1;
    } else if (phase <= static_cast<int>(PhaseState::HeroAfterTurn)) {
        step = 2;
    } else if (phase == static_cast<int>(PhaseState::HeroAfterSync)) {
        step = 3;
    }
    return subTurn * 8 + step;
}

// Once the script is decided, only a player who reported at least 0xFFFF counts as in step.
// Without a scene the phase is taken as 0, which gives step 0.
int BattleGlobal::CurSyncTurnNumber() const
{
    if (IsEventResulted()) {
        return ResultedSyncTurn;
    }
    const BattleSceneServices* scene = BattleSceneServices::Instance();
    return SyncTurnNumber(CurSubTurnNumber(), scene ? scene->CurBattleState() : 0);
}

bool BattleGlobal::IsMyPlayerSync() const
{
    // A player may already have reported a later sync point, hence >= rather than equality.
    return myPlayer_ && myPlayer_->syncTurn() >= CurSyncTurnNumber();
}

// The mask is 32 | 256 = 288. Another player with state 34 (32 + 2) is not awaited, but one with
// state 18 (16 + 2) still is, since a loss reported by the server alone does not count.
bool BattleGlobal::IsSyncAwaited(const BattlePlayer& player, const BattlePlayer* seenFrom)
{
    if (player.playerID() == 0) {
        return false;
    }
    return &player == seenFrom || (player.syncState() & OutOfSyncStates) == 0;
}

// Stops at the first awaited player who is behind, marking that one; players after it keep the
// marks of an earlier call. With nobody to await, the result is true.
bool BattleGlobal::IsAllPlayerSync()
{
    const int turn = CurSyncTurnNumber();
    int reference = -1;
    for (const auto& player : playerList_) {
        if (!IsSyncAwaited(*player, myPlayer_.get())) {
            continue;
        }
        if (player->syncTurn() < turn) {
            player->SetIsUnSyncNow(true);
            return false;
        }
        player->SetIsUnSyncNow(false);
        // -1 means no value has been taken for comparison yet; the first awaited player's seed
        // becomes the one the others must match.
        if (reference == -1) {
            reference = player->syncSeed();
        } else if (player->syncSeed() != reference) {
            const MatchServices* match = MatchServices::Instance();
            Log::Error("out of sync! {0}", match ? match->BattleName() : std::string());
            if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
                scene->SendBattleNG();
            }
            return false;
        }
    }
    return true;
}

std::vector<CharObject*> BattleGlobal::GetUnSyncCharObjs(bool isUnSync) const
{
    std::vector<CharObject*> units;
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (!scene) {
        return units;
    }
    for (CharObject* unit : scene->chessFactory().CharList()) {
        const BattlePlayer* owner = unit->GetBattlePlayer();
        // The owner is looked up by address among the battle's players before its mark is read, so
        // a unit without an owner, or with one outside this battle, appears in neither list.
        const bool listed = std::any_of(playerList_.begin(), playerList_.end(),
                                        [owner](const auto& player) { return player.get() == owner; });
        if (owner && listed && owner->isUnSyncNow() == isUnSync) {
            units.push_back(unit);
        }
    }
    return units;
}

bool BattleGlobal::IsCurTeamSync() const
{
    const BattleTeam* team = CurTeam();
    return team && team->IsAllSyncTurn(CurSyncTurnNumber(), nullptr);
}

// Differs from IsCurTeamSync in naming the local player, whose own sync stays awaited even after
// it lost or was switched.
bool BattleGlobal::IsCurTeamAwaitedSync() const
{
    const BattleTeam* team = CurTeam();
    return team && team->IsAllSyncTurn(CurSyncTurnNumber(), myPlayer_.get());
}

bool BattleGlobal::IsCurTeamShouldTurned() const
{
    const BattleTeam* team = CurTeam();
    return team && team->GetRealPlayerCount() > 1;
}

bool BattleGlobal::IsCurTeamTurned() const
{
    const BattleTeam* team = CurTeam();
    return team && team->CheckSyncTurn(CurSyncTurnNumber());
}

// With isSync the team is asked about the number of a decided battle instead of the current sync
// turn.
bool BattleGlobal::IsCurTeamRopeBurn(bool isSync) const
{
    const BattleTeam* team = CurTeam();
    return team && team->IsRopeBurn(isSync ? ResultedSyncTurn : CurSyncTurnNumber());
}

} // namespace game
