// A unit's team-turn hooks and its reactions to cell changes.
#include <algorithm>
#include <climits>

#include "rules/board/BattleArithmetic.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/MoveActionBase.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/StageDataPacket.h"

namespace game {

namespace {

void MarkBattlePanelsDirty()
{
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->MarkPanelDirty("Panel_battle_main");
        screens->MarkPanelDirty("Panel_battle_info");
    }
}

// Adds in 64 bits so the sum cannot overflow before it is clamped: 1 with -3 gives 0, and INT_MAX
// with 1 stays INT_MAX.
std::int32_t ClampedSum(std::int32_t value, std::int32_t change)
{
    const std::int64_t sum = static_cast<std::int64_t>(value) + change;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT_MAX));
}

} // namespace

// Runs for each team's turn. Skill slots are told first, whichever team it is; then the unit's own
// turn raises a hero's mana and money and resets its abilities, while another team's turn does
// little more than raise the event.
void CharObject::OnTeamStartTurn(int teamid)
{
    if (skillSlots_) {
        skillSlots_->OnTeamStartTurn(teamid);
    }
    if (teamid == ownTeamID()) {
        if (isHero()) {
            if (const StageGameData* stage = BattleGlobal::Instance().CurStageData()) {
                int turnMana = BattleArithmetic::WrapAdd(stats_.turnMana, stage->inc_mana);
                // Growth stops at the stage's cap: with inc_mana 2 and max_mana 10, a turnMana of
                // 9 becomes 10.
                if (turnMana > stage->max_mana) {
                    turnMana = stage->max_mana;
                }
                stats_.turnMana = turnMana;
            }
            const MonsterGameData* row = GameData::Instance().GetMonsterData(OwnDataID());
            stats_.turnDollar = BattleArithmetic::WrapAdd(row ? row->income : 0, BattleGlobal::Instance().CurTurnDollar());
        }
        // Follows the mana and money updates, so the reset runs with this turn's values in place.
        DoUpdateCharAbility();
        DoResetCharAbilityOnTurnStart();
        BaseObject::OnTeamStartTurn(teamid);
        onMyTurnStart.Raise();
    } else {
        // Towers are reset on other teams' turns as well; other units only on their own.
        if (isTower()) {
            DoResetCharAbilityOnTurnStart();
        }
        BaseObject::OnTeamStartTurn(teamid);
        onEnemyTurnStart.Raise();
    }
    // Last, so the player's cool-downs see the turn's refills.
    if (aiPlayer_) aiPlayer_->Reset();
}

void CharObject::OnTeamEndTurn(int teamid)
{
    if (IsMagicInvisible() && chessFactory_) {
        // Loops over a copy, so a change to the factory's list during a sight check cannot
        // invalidate the iteration.
        for (CharObject* unit : std::vector<CharObject*>(chessFactory_->CharList())) {
            CheckSight(*unit);
        }
    }
    if (skillSlots_) {
        skillSlots_->OnTeamEndTurn(teamid);
    }
    if (teamid == ownTeamID()) {
        // Unused movement and attacks do not carry over. They are cleared before the heal and
        // before listeners of onMyTurnEnd run.
        stats_.remainMoveSpeed = 0;
        stats_.remainAttackTime = 0;
        if (!isDead() && !isSoul()) {
            Heal(stats_.lifeRecover);
        }
        onMyTurnEnd.Raise();
    } else {
        onEnemyTurnEnd.Raise();
    }
    BaseObject::OnTeamEndTurn(teamid);
    // Buffs hear of the end of any team's turn, after the events. The copy allows a buff to be
    // removed while the loop runs.
    for (const BuffPtr& buff : std::vector<BuffPtr>(buffs_)) {
        buff->OnTurnEnd();
    }
}

// The event is raised on each of the own team's reborn turns, even when the unit did not need
// reviving.
void CharObject::OnRebornTurn(int teamid)
{
    if (teamid != ownTeamID()) {
        return;
    }
    if (stats_.isMarkDead && !IsRemoved() && stats_.isMarkReborn) {
        Reborn();
    }
    onMyRebornTurn.Raise();
}

// For the unit's own move, onSelfMove fires at each step and onSelfMoveEnd only at the last.
// Another unit's move triggers a sight check at each step, so merely passing by can reveal an
// invisible unit.
void CharObject::OnCharMove(CharObject* obj, MapVector from, bool finalStep)
{
    if (obj == this || (obj && obj->objID == objID)) {
        onSelfMove.Raise(from);
        if (finalStep) {
            onSelfMoveEnd.Raise(from);
        }
        return;
    }
    if (obj) {
        CheckSight(*obj);
        onOtherMove.Raise(obj, from);
    }
}

// The old cell is saved before the base class replaces it, because listeners are given the cell
// that was left. SetPassPos is the variant for cells on the way: it reports a step that is not
// final and skips the attack tables.
void CharObject::SetPos(MapVector pos)
{
    const MapVector from = chessPosition;
    BaseObject::SetPos(pos);
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        scene->OnCharMove(this, from, true);
    }
    if (chessFactory_) {
        chessFactory_->CheckCharOverLap(*this);
    }
    // The tables depend on the standing cell, so they are rebuilt after the position is set.
    CacuAttackTable();
}

void CharObject::SetPassPos(MapVector pos, bool checkOverlap)
{
    const MapVector from = chessPosition;
    BaseObject::SetPos(pos);
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        scene->OnCharMove(this, from, false);
    }
    if (checkOverlap && chessFactory_) {
        chessFactory_->CheckCharOverLap(*this);
    }
}

void CharObject::GetBounced(MapVector dir)
{
    if (!chessFactory_) {
        return;
    }
    const MapVector landing = chessFactory_->FindBouncePosition(*this, dir);
    // Landing on the present cell means there is nowhere to bounce to, so no action is queued.
    if (landing == chessPosition) {
        return;
    }
    std::shared_ptr<MoveActionBase> bounce = MoveActionBase::GetMoveAction(MoveType::Bounce, this);
    if (!bounce) {
        return;
    }
    bounce->SetPath(landing);
    bounce->SetMovedByOther(true);
    bounce->SetForceMove(true);
    AddExclusiveAction(bounce);
}

void CharObject::AddAttackTime(int time)
{
    stats_.remainAttackTime = ClampedSum(stats_.remainAttackTime, time);
    MarkBattlePanelsDirty();
}

void CharObject::AddMoveSpeed(int speed)
{
    // Extra movement is granted only during the own team's turn, but a reduction applies at any
    // time.
    if (speed > 0 && ownTeamID() != BattleGlobal::Instance().CurTeamID()) {
        return;
    }
    stats_.remainMoveSpeed = ClampedSum(stats_.remainMoveSpeed, speed);
    MarkBattlePanelsDirty();
}

// Checks both directions between two units of different teams. This unit is revealed when it lies
// within the target's sightRange, so range 2 at distance 2 is enough; an invisible target is
// revealed only at a distance below 1. A target with negative sightRange ends the check for both.
void CharObject::CheckSight(CharObject& target)
{
    if (target.stats_.sightRange < 0 || target.IsInTeam(*this)) {
        return;
    }
    const int distance = target.GetSightDistance(*this);
    if (target.stats_.sightRange >= distance && IsMagicInvisible()) {
        RemoveInvisibleBuff();
    }
    if (distance < 1 && stats_.sightRange >= 0 && target.IsMagicInvisible()) {
        target.RemoveInvisibleBuff();
    }
}

} // namespace game
