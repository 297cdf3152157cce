// Death and revival of a unit: paid revivals, kill counts, the side's tagged
// towers as a hero's lives, kill money and rebirth. Every client performs
// these steps in the same order; they decide who loses.
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/DeadAction.h"
#include "rules/board/Map.h"
#include "rules/board/MatchServices.h"
#include "rules/board/MoveActionBase.h"
#include "rules/board/WaitAction.h"
#include "design/GameData.h"
#include "design/StageDataPacket.h"

namespace game {

namespace {

// The tags of a side's two towers: 1001 and 1002 for team 1, 2001 and 2002 for team 2.
int FirstTowerTag(const CharObject& unit)
{
    return unit.ownTeamID() == 1 ? 1001 : 2001;
}

} // namespace

// Hurt asks this before the unit is marked dead. An offer needs the stage flag, a match that is
// not multiplayer, and a hero or tower of the local player's team.
bool CharObject::IsValidPayReborn() const
{
    const StageGameData* stage = BattleGlobal::Instance().CurStageData();
    const MatchServices* match = MatchServices::Instance();
    if (!stage || (stage->flag & StageGameData::FLAG_CAN_PAY_REBORN) == 0 || (match && match->isMultiPlayer())) {
        return false;
    }
    if ((!isHero() && !isTower()) || ownTeamID() != BattleGlobal::Instance().MyPlayerTeamID()) {
        return false;
    }
    const int tag = FirstTowerTag(*this);
    int towers = 0;
    int alive = 0;
    if (chessFactory_) {
        for (const CharObject* unit : chessFactory_->CharList()) {
            if (unit->isTower() && (unit->chessTag == tag || unit->chessTag == tag + 1)) {
                ++towers;
                alive += unit->isDead() ? 0 : 1;
            }
        }
    }
    // While tagged towers exist they alone decide: with both alive there is no offer, with one or
    // none alive there is.
    if (towers > 0) {
        return alive <= 1;
    }
    // Without tagged towers only a hero under the local player's control qualifies, so a tower
    // gets no offer here.
    return isHero() && isMyPlayerControl();
}

// The event is raised for every kill, even one that the victim's status or type keeps out of the
// counts below.
void CharObject::OnKillChar(CharObject* obj, Damage& damage)
{
    onKillChar.Raise(obj, damage);
    if (obj->IsStatusKillNoCount()) {
        return;
    }
    RecordType kind;
    if (obj->isTower()) {
        kind = RecordType::KillTower;
    } else if (obj->IsType(TARGET_TYPE::MINION)) {
        kind = RecordType::KillMinion;
    } else if (obj->isHero()) {
        kind = RecordType::KillHero;
    } else {
        return;
    }
    // A summoned killer's kill counts for its creater as well as for itself; a unit that is its
    // own creater is counted once.
    if (creater() && creater() != this) {
        creater()->AddRecordData(kind, 1);
    }
    AddRecordData(kind, 1);
}

// Carries out the death once. killer may be null, as it is for towers that fall in a hero's place.
void CharObject::Dead(CharObject* killer, std::uint8_t killType)
{
    if (stats_.isMarkDead) {
        return;
    }
    // Set before any event is raised, so a nested call to Dead on this unit returns at once.
    stats_.isMarkDead = true;
    // The old actions must go before the DeadAction is added further down, or the clearing would
    // drop it too.
    ClearAllAction();
    if (curMoveAction) {
        curMoveAction->OnMoveEnd();
        curMoveAction = nullptr;
    }
    onDieAfter.Raise(killer);
    BattleGlobal::Instance().OnEventCharDie(*this);
    DisablePassiveSkill();
    BattleSceneServices* scene = BattleSceneServices::Instance();
    if (isTower() && scene) {
        scene->Shake(1.5f, 3.0f);
    }

    if (BattleGlobal::Instance().IsEventResulted() && chessFactory_) {
        // The battle is decided: a marker shows on the fallen unit's cell
        // which side it belonged to.
        if (CharObject* marker = chessFactory_->CreateComObject(1000 + volume, chessPosition, ownTeamID(), nullptr)) {
            const bool localWins = scene && scene->CurBattleResult() == BattleGlobal::Instance().MyPlayerTeamID();
            marker->AddBuff(localWins ? 40 : 41, marker);
            marker->AddChainAction({}, std::make_shared<WaitAction>(marker, 1.5f));
        }
    }

    auto presentation = std::make_shared<DeadAction>(this);
    presentation->SetKiller(killer);
    presentation->SetKillType(killType);
    AddChainAction({}, presentation);

    const MonsterGameData* row = GameData::Instance().GetMonsterData(BaseObject::dataID());
    // Without a monster row the death ends here: no body, no tower falls for a hero, no lost tower
    // is recorded and no money is paid.
    if (!row) {
        return;
    }
    if (row->deadbody > 0 && chessFactory_) {
        if (CharObject* body = chessFactory_->CreateComObject(row->deadbody, chessPosition, ownTeamID(), nullptr)) {
            body->SetRemoveTime(4);
        }
    }

    // A hero's death costs towers as long as tagged ones are found; only without them can the
    // owner lose.
    if (isHero()) {
        const int tag = FirstTowerTag(*this);
        std::vector<CharObject*> lives;
        if (chessFactory_) {
            lives = chessFactory_->GetObjectsByTag(tag);
            const BattleTeam* team = GetBattlePlayer() ? GetBattlePlayer()->ownTeam : nullptr;
            // Normally the first tag alone pays, with the second as a substitute when nothing
            // carries the first. If the team has already lost, both fall together.
            if (!lives.empty() && team && team->IsLose()) {
                const auto second = chessFactory_->GetObjectsByTag(tag + 1);
                lives.insert(lives.end(), second.begin(), second.end());
            }
            if (lives.empty()) {
                lives = chessFactory_->GetObjectsByTag(tag + 1);
            }
        }
        if (lives.empty()) {
            BattlePlayer* owner = GetBattlePlayer();
            // The owner loses only if FindNextPlayer finds no further hero for that player.
            if (owner && chessFactory_ &&
                !chessFactory_->FindNextPlayer(owner->playerID(), static_cast<std::uint32_t>(TARGET_TYPE::HERO))) {
                owner->SetLose();
            }
        } else {
            // These towers die with a null killer, so nobody is paid for them. Being no heroes,
            // they do not enter this branch in turn.
            for (CharObject* tower : lives) {
                tower->Dead(nullptr, 0);
            }
            // Marks that the death was paid for with a tower; Reborn clears the mark again.
            stats_.isMarkReborn = true;
        }
        DisablePassiveSkill();
        // Takes the hero off its cell. This has to follow the marker and the body, which are both
        // placed at chessPosition.
        SetPos(MapVector(-5, -5));
    }

    if (isTower() && GetBattlePlayer() && GetBattlePlayer()->ownTeam) {
        GetBattlePlayer()->ownTeam->Record.AddRecordData(RecordType::LoseTower, 1);
    }
    // Kills by the unit's own side, and deaths without a killer, earn nothing.
    if (killer && !killer->IsInTeam(*this)) {
        PayKillMoney(killer);
    }
}

// Pays the killer's side. With deathmoney 20 and killminionmoney 50, a hero's kill brings 50 to it
// and 50 to each other hero of its side. A summoned unit's kill brings its creater 50 and the
// other heroes 20; a killer with no creater brings each hero 20.
void CharObject::PayKillMoney(CharObject* killer)
{
    const MonsterGameData* row = GameData::Instance().GetMonsterData(BaseObject::dataID());
    if (!row) {
        return;
    }
    int m = row->deathmoney;
    CharObject* killerCreator = killer->creater();
    if (killer->isHero()) {
        m = row->killminionmoney;
        // Read before AddMoney because the animation needs the balance from before and after the
        // payment.
        const int moneyBefore = killer->Money();
        killer->AddMoney(row->killminionmoney, true);
        // The local team sees the coins fly from the cell to the killer.
        const BattleGlobal& battle = BattleGlobal::Instance();
        if (killer->ownTeamID() == battle.MyPlayerTeamID()) {
            if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
                screens->PlayCoinFlyAnimation(*killer, Map::MapToWorldPoint(chessPosition, volume),
                                              row->killminionmoney, moneyBefore, killer->Money());
            }
        }
        if (row->killminionhprecover >= 1) {
            killer->Heal(row->killminionhprecover);
        }
    } else if (killerCreator && killerCreator != killer && killerCreator->IsInTeam(*killer)) {
        killerCreator->AddMoney(row->killminionmoney, true);
        // A minion that made the kill recovers the hp itself; for other summoned killers the
        // creater does.
        if (row->killminionhprecover >= 1) {
            (killer->IsType(TARGET_TYPE::MINION) ? killer : killerCreator)->Heal(row->killminionhprecover);
        }
    }
    if (!chessFactory_) {
        return;
    }
    for (CharObject* hero : chessFactory_->CharList()) {
        // The killer and its creater are left out of this share, so neither is paid twice for one
        // kill.
        if (hero->isHero() && hero->IsInTeam(*killer) && hero != killer && hero != killerCreator) {
            hero->AddMoney(m, true);
        }
    }
}

void CharObject::ProcessOnDead(CharObject* /*killer*/, std::uint8_t killType)
{
    // A unit revived before this point is no longer marked dead and is left untouched.
    if (!stats_.isMarkDead) {
        return;
    }
    // Heroes keep their life turn, since they can come back through Reborn.
    if (!isHero()) {
        SetLifeTurn(0);
    }
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->CleanChatShow(*this);
        if (killType == 2) {
            screens->AddChatShow(*this, GameData::GetUIString(PanelUiDefine::PANEL_BATTLE, 130), -1);
        }
    }
    hpUiDirty = true;
}

// Brings a dead unit back to the position of its chessTag; for a living one it does nothing.
void CharObject::Reborn()
{
    if (!stats_.isMarkDead) {
        return;
    }
    stats_.isMarkDead = false;
    stats_.isMarkReborn = false;
    SetPos(BattleGlobal::Instance().GetTagPosition(chessTag, BattleEventTagMode::CantStop));
    // Old buffs are ended first, because AddBuff would otherwise stack the resident buffs onto
    // live ones or refuse the unique ones.
    DisablePassiveSkill();
    EnablePassiveSkill();
    MarkUpdateCharAbility();
    MarkNeedFullHP();
    // Raised last, so listeners find the unit in place, with its resident buffs added and full hp
    // requested.
    onCharReborn.Raise();
}

} // namespace game
