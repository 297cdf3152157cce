/*
 * Builds a battle unit from its design row, puts it on the board and keeps the basic state other
 * rules read: owner, raw stats, visibility and statistics. Construction fills identity and
 * defaults; SpawnChar then adds the stage's values and either computes the stats at once or leaves
 * marks for the first frame. Computed stats share one stats_ block, where ClearCharAbility sets
 * the starting values and AddAbility adds contributions on top, so clearing has to come first.
 * Team, player ids and record totals all go through ownPlayer_, which may be null.
 */
#include "rules/board/CharObject.h"

#include <algorithm>
#include <climits>

#include "rules/board/BattleArithmetic.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/BoardComponents.h"
#include "rules/board/MatchServices.h"
#include "core/Log.h"
#include "rules/board/WaitAction.h"
#include "core/TextFormat.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/StageDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"

namespace game {

using BattleArithmetic::TruncateToInt32;
using BattleArithmetic::WrapAdd;

CharObject::CharObject(ChessFactory* factory, int objectID, int dataID, MapVector pos)
    : BaseObject(factory, objectID, pos), creater_(this)
{
    SetDataID(dataID);
    skillSlots_ = CharSkillSlots::Make(*this);
    // Placeholder name, kept when the id has no monster row; such a unit also skips everything
    // below, including AI, type and shop.
    name = TextFormat::Format("obj{0:D4}", dataID).text;
    const MonsterGameData* row = GameData::Instance().GetMonsterData(dataID);
    if (!row) {
        return;
    }
    name = row->name;
    stats_.charFlag = row->flag;
    charType_ = static_cast<std::uint32_t>(row->chartype);
    volume = row->volume < 1 ? 1 : row->volume;
    weight = row->weight;
    if (row->aimode > 0) {
        SetAIMode(row->aimode, -1);
        isAIControl = true;
    }
    ClearCharAbility();
    // isHero reads charType_, so this test has to follow the assignment from the row.
    if (isHero()) {
        hasStore = true;
        // Copies at most as many items as both lists hold. An empty default list leaves
        // isDefaultEquip false although the hero still has a store.
        for (std::size_t k = 0; k < row->default_equip.size() && k < storeWeapon.size(); ++k) {
            storeWeapon[k].weaponID = row->default_equip[k];
            isDefaultEquip = true;
        }
    }
}

void CharObject::SpawnChar(bool preload)
{
    if (IsHiddenFromLocalTeam() && !IsStatusFadeOut()) {
        SetAlpha(0.0f);
    }
    if (isHero()) {
        if (const StageGameData* stage = BattleGlobal::Instance().CurStageData()) {
            // Must precede the stats rebuild below: ClearCharAbility takes the mana maximum from
            // turnMana.
            stats_.turnMana = stage->mana;
            stats_.money = ownTeamID() == 1 ? stage->money_f : stage->money;
        }
        CalcEquipWeaponScore();
    }
    if (BattleSceneServices::GamePlaying()) {
        if (preload) {
            AddExclusiveAction(std::make_shared<WaitAction>(this, 1.2f));
        }
        // The order matters: passives feed the rebuild, and the rebuild gives the maximum that hp
        // copies. The turn reset hands out steps and attacks, so both are zeroed after it;
        // otherwise the unit could act in the turn it appears.
        EnablePassiveSkill();
        DoUpdateCharAbility();
        DoResetCharAbilityOnTurnStart();
        stats_.hp = stats_.maxHp.Plain();
        stats_.remainMoveSpeed = 0;
        stats_.remainAttackTime = 0;
    } else {
        // Before play nothing is computed here; ApplyMarks works the three marks off in the unit's
        // first frame.
        EnablePassiveSkill();
        MarkUpdateCharAbility();
        MarkNeedFullHP();
        MarkResetCharAbility();
    }
    BaseObject::SpawnChar(preload);
    SetHpBar();
}

void CharObject::SetAllModel()
{
    SetBorder();
    SetModel();
}

void CharObject::SetModel()
{
    if (BaseObject::dataID() == 0) {
        Log::Error("No id");
        Dead(nullptr, 0);
        return;
    }
    // The flag is true for units outside the local player's team. A unit without owner reports
    // team 99, so it is compared like any other team.
    SetMonModel(BaseObject::dataID(), ownTeamID() != BattleGlobal::Instance().MyPlayerTeamID());
    // The battle's front camera draws the "Game" layer over the scenery, with
    // the cell highlights and the unit frames: a figure left on its
    // template's layer would be drawn with the scenery, under its own marks.
    if (engine::Transform* modelRoot = root()) {
        ApplyLayer(modelRoot->GetGameObject(), engine::LayerMask::NameToLayer("Game"));
    }
}

namespace {

// The grade of a rank score, shown by the border of a human player's hero.
int RankGrade(int rank)
{
    // Every 20 points make a grade: 45 gives 2, and 100 or more gives 5. A negative score such as
    // -45 divides to -2 and is raised to 0.
    const int grade = rank < 120 ? rank / 20 : 5;
    return grade < 0 ? 0 : grade;
}

} // namespace

void CharObject::SetBorder()
{
    if (BaseObject::dataID() == 0) {
        Log::Error("No id");
        Dead(nullptr, 0);
        return;
    }
    const MonsterGameData* row = GameData::Instance().GetMonsterData(BaseObject::dataID());
    // Unlike a zero id, a missing row is only logged: the unit lives on without a border.
    if (!row) {
        Log::Error("No Monster Data for {0}", BaseObject::dataID());
        return;
    }
    int borderID = row->borderid;
    if (ownPlayer_ && ownPlayer_->isPlayer()) {
        // Replaces the row's border for a human owner: a rank score of 45 gives 10002.
        // Computer-owned and ownerless units keep the row's, where 0 or less means none.
        borderID = 10000 + RankGrade(ownPlayer_->rankScore());
    }
    if (borderID > 0) {
        SetBorderModel(borderID);
    }
}

void CharObject::V_Destroy()
{
    RemoveAllBuff();
}

std::string CharObject::ToString() const
{
    return TextFormat::Format("{0}: {1}", chessPosition.ToString(), dataID()).text;
}

void CharObject::ResetKinetic()
{
    kineticDir = MapVector::zero;
    kineticPower = 0;
}

int CharObject::ownTeamID() const
{
    return ownPlayer_ ? ownPlayer_->teamID() : NoOwnerTeam;
}

void CharObject::SetOwnTeamID(int teamID)
{
    if (teamID == NoOwnerTeam) {
        ownPlayer_ = nullptr;
        return;
    }
    // An unknown team also clears any earlier owner, so a failed change never leaves the unit on
    // its old team. The stored pointer is raw and does not keep the player alive.
    BattleTeam* team = BattleGlobal::Instance().GetBattleTeam(teamID);
    if (!team) {
        Log::Warn("{0} cannot join team {1}, which the battle does not have; it stays without owner", ToString(),
                  teamID);
        ownPlayer_ = nullptr;
        return;
    }
    ownPlayer_ = &team->teamAI();
}

std::uint32_t CharObject::ownPlayerID() const
{
    return ownPlayer_ ? ownPlayer_->playerID() : 0;
}

std::uint32_t CharObject::ownNpcID() const
{
    return ownPlayer_ ? ownPlayer_->npcID() : 0;
}

bool CharObject::isMyPlayerControl() const
{
    // Compares player objects, not teams: a teammate's unit does not count, nor does an own unit
    // run by the computer.
    const BattlePlayer* me = BattleGlobal::Instance().MyPlayer();
    return me && ownPlayer_ == me && !isAIControl;
}

namespace {

bool RecordsCount(const BattlePlayer* owner)
{
    // Without match services the match counts as no tutorial, so statistics are kept.
    const MatchServices* match = MatchServices::Instance();
    return owner && !(match && match->isTutorial());
}

} // namespace

void CharObject::AddRecordData(RecordType type, int value)
{
    if (!RecordsCount(ownPlayer_)) {
        return;
    }
    // The same value goes to unit, owner and team, each holding its own total. The owner may have
    // no team, hence the separate check.
    Record.AddRecordData(type, value);
    ownPlayer_->Record.AddRecordData(type, value);
    if (ownPlayer_->ownTeam) {
        ownPlayer_->ownTeam->Record.AddRecordData(type, value);
    }
}

void CharObject::GreaterRecordData(RecordType type, int value)
{
    if (!RecordsCount(ownPlayer_)) {
        return;
    }
    Record.SetMaxRecordData(type, value);
    ownPlayer_->Record.SetMaxRecordData(type, value);
    if (ownPlayer_->ownTeam) {
        ownPlayer_->ownTeam->Record.SetMaxRecordData(type, value);
    }
}

void CharObject::SetHpBase(int hp)
{
    // Stored as given, with no clamp to 0 or the maximum; callers must pass a valid value.
    stats_.hp = hp;
    MarkHpDirty();
}

int CharObject::shield() const
{
    return WrapAdd(stats_.shield, stats_.remainPShield);
}

float CharObject::physicalPenetrationPercent() const
{
    // Turns whole percents into a fraction: 35 becomes 0.35.
    return static_cast<float>(stats_.physicalPenetrationPercent.Plain()) * 0.01f;
}

float CharObject::magicPenetrationPercent() const
{
    return static_cast<float>(stats_.magicPenetrationPercent.Plain()) * 0.01f;
}

void CharObject::SetIsActionAttacked(bool attacked)
{
    // Passing false restores the full number of attacks, even if only some were spent.
    stats_.remainAttackTime = attacked ? 0 : stats_.attackTime.Plain();
}

void CharObject::SetIsActionMoved(bool moved)
{
    stats_.remainMoveSpeed = moved ? 0 : stats_.moveSpeed.Plain();
}

bool CharObject::IsInvisible(bool sameTeam, bool isViewOnly) const
{
    // Either source of invisibility is enough, the unit's own flag or a buff state, but never
    // against its own team.
    if ((!IsStatusInvisible() && !IsMagicInvisible()) || sameTeam) {
        return false;
    }
    return !(isViewOnly && BattleSceneServices::ReplayMode());
}

bool CharObject::IsHiddenFromLocalTeam() const
{
    // The team id selects the int overload, which compares it with the unit's team; a bool here
    // would be taken as sameTeam.
    return IsInvisible(BattleGlobal::Instance().MyPlayerTeamID(), true);
}

void CharObject::ClearCharAbility()
{
    // Only computed stats are reset. Current hit points, mana, money and the remaining steps and
    // attacks carry over a rebuild.
    for (PtInt32* stat : {&stats_.maxHp,
                          &stats_.maxHpPercent,
                          &stats_.physicalDamage,
                          &stats_.physicalDamagePercent,
                          &stats_.physicalResist,
                          &stats_.physicalResistPercent,
                          &stats_.physicalPenetration,
                          &stats_.physicalPenetrationPercent,
                          &stats_.magicDamage,
                          &stats_.magicDamagePercent,
                          &stats_.magicResist,
                          &stats_.magicResisPercentt,
                          &stats_.magicPenetration,
                          &stats_.magicPenetrationPercent,
                          &stats_.trueDamage,
                          &stats_.lifeRecover,
                          &stats_.lifeSteal,
                          &stats_.attackReflect,
                          &stats_.magicStates,
                          &stats_.shield,
                          &stats_.passiveShield,
                          &stats_.moveSpeed,
                          &stats_.sightRange}) {
        *stat = 0;
    }
    // These three do not start from zero: one attack is the base, and the mana and dollar limits
    // start from their per-turn values.
    stats_.attackTime = 1;
    stats_.maxMana = stats_.turnMana.Plain();
    stats_.jumpDollar = stats_.turnDollar.Plain();
}

void CharObject::AddAbility(const AbilityVector& v)
{
    // Each call truncates on its own, so fractions are lost and never add up: two contributions of
    // 0.6 add 0, while 2.9 adds 2 and -2.9 adds -2. Shield, passive shield, sight range and buff
    // states are not fed from here.
    auto add = [&v](PtInt32& stat, AbilityType type) {
        stat = WrapAdd(stat.Plain(), TruncateToInt32(v[AbilityIndex(type)]));
    };
    add(stats_.maxHp, AbilityType::vMaxHp);
    add(stats_.maxHpPercent, AbilityType::pMaxHp);
    add(stats_.physicalDamage, AbilityType::vAttackDamage);
    add(stats_.physicalDamagePercent, AbilityType::pAttackDamage);
    add(stats_.physicalResist, AbilityType::vAttackResistance);
    add(stats_.physicalResistPercent, AbilityType::pAttackResistance);
    add(stats_.physicalPenetration, AbilityType::vAttackPenetration);
    add(stats_.physicalPenetrationPercent, AbilityType::pAttackPenetration);
    add(stats_.magicDamage, AbilityType::vMagicDamage);
    add(stats_.magicDamagePercent, AbilityType::pMagicDamage);
    add(stats_.magicResist, AbilityType::vMagicResistance);
    add(stats_.magicResisPercentt, AbilityType::pMagicResistance);
    add(stats_.magicPenetration, AbilityType::vMagicPenetration);
    add(stats_.magicPenetrationPercent, AbilityType::pMagicPenetration);
    add(stats_.trueDamage, AbilityType::vTrueDamage);
    add(stats_.moveSpeed, AbilityType::vMoveSpeed);
    add(stats_.attackReflect, AbilityType::vAttackReflect);
    add(stats_.lifeSteal, AbilityType::vLifeSteal);
    add(stats_.lifeRecover, AbilityType::vLifeRecover);
    add(stats_.attackTime, AbilityType::vAttackTimes);
    add(stats_.maxMana, AbilityType::vMaxMana);
    add(stats_.jumpDollar, AbilityType::vJumpDollor);
}

void CharObject::DoFullHP()
{
    // Copies the maximum as it stands now, so a pending rebuild has to run first, as in the order
    // of ApplyMarks.
    stats_.hp = stats_.maxHp.Plain();
    MarkHpDirty();
}

void CharObject::SetMana(int mana)
{
    // Only the lower end is limited; a value above maxMana is stored unchanged.
    stats_.mana = mana < 0 ? 0 : mana;
    MarkUpdateCharAbility();
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->MarkPanelDirty("Panel_battle_main");
        screens->MarkPanelDirty("Panel_battle_info");
    }
}

Penetration CharObject::Penetrations() const
{
    // Filled by position: flat before percent, physical before magic.
    return {stats_.physicalPenetration, stats_.physicalPenetrationPercent, stats_.magicPenetration,
            stats_.magicPenetrationPercent};
}

int CharObject::CalTotalDamage(CharObject* /*attacker*/, const DamageGroup& dGInfo) const
{
    // The attacker is ignored, so anything of it that affects the result must already be in
    // dGInfo. This only computes; no hit points change.
    return dGInfo.CalTotalDamage({stats_.physicalResist, stats_.magicResist});
}

} // namespace game
