#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/board/AbilityType.h"
#include "battle/board/BaseObject.h"
#include "battle/board/BattleTeam.h"
#include "battle/board/CharRecord.h"
#include "battle/board/Damage.h"
#include "battle/board/DamageGroup.h"
#include "battle/board/UnitStats.h"

namespace game {

class BattlePlayer;
class MoveActionBase;

// The battle unit: every hero, monster, minion, tower, trap, summoned unit and
// dead body on the board. Its stats are rebuilt, never patched: whatever
// changes an input sets a mark, and the unit rebuilds at its next frame.
class CharObject : public BaseObject {
public:
    using IntDelegate = BattleEvent<int>;
    using DamageDelegate = BattleEvent<Damage&>;
    using PosDelegate = BattleEvent<MapVector>;
    using CharDelegata = BattleEvent<CharObject*>;
    using CharPosDelegate = BattleEvent<CharObject*, MapVector>;
    using CharDmgDelegate = BattleEvent<CharObject*, Damage&>;

    // Character types, one bit each.
    static constexpr std::uint32_t TYPE_SPACE = 1;
    static constexpr std::uint32_t TYPE_HERO = 2;
    static constexpr std::uint32_t TYPE_MINION = 4;
    static constexpr std::uint32_t TYPE_TOWER = 8;
    static constexpr std::uint32_t TYPE_SCAPE = 16;
    static constexpr std::uint32_t TYPE_SKULL = 32;
    static constexpr std::uint32_t TYPE_DEADBODY = 64;
    static constexpr std::uint32_t TYPE_TRAP = 128;

    // Character flags of the monster row.
    static constexpr std::int32_t FLAG_NO_COLLIDER = 2;
    static constexpr std::int32_t FLAG_INVISIBLE = 4;
    static constexpr std::int32_t FLAG_CANT_BE_SKILLED = 8;
    static constexpr std::int32_t FLAG_TEAM_COLOR = 16;
    static constexpr std::int32_t FLAG_ELITE = 32;
    static constexpr std::int32_t FLAG_BOSS = 64;
    static constexpr std::int32_t FLAG_HIDE_INFO = 128;
    static constexpr std::int32_t FLAG_HIDE_HP = 256;
    static constexpr std::int32_t FLAG_CANT_BE_ATTACKED = 512;
    static constexpr std::int32_t FLAG_CAN_PASS = 1024;
    static constexpr std::int32_t FLAG_CANT_PASS = 2048;
    static constexpr std::int32_t FLAG_SUMMONED = 4096;
    static constexpr std::int32_t FLAG_CANT_BE_MOVED = 8192;
    static constexpr std::int32_t FLAG_FADE_OUT = 16384;
    static constexpr std::int32_t FLAG_NO_TEAM = 32768;
    static constexpr std::int32_t FLAG_IMMUNE_NO_ATTACK = 65536;
    static constexpr std::int32_t FLAG_KILLED_NO_COUNT = 131072;
    static constexpr std::int32_t FLAG_MOVE_LOOK_WEIGHT = 262144;

    // Buff flags as they stand in the magic states.
    static constexpr std::int32_t MAGIC_NO_ATTACK = 8;
    static constexpr std::int32_t MAGIC_NO_SKILL = 16;
    static constexpr std::int32_t MAGIC_NO_MOVE = 32;
    static constexpr std::int32_t MAGIC_INVISIBLE = 128;
    static constexpr std::int32_t MAGIC_CANT_PASS_FRIEND = 512;
    static constexpr std::int32_t MAGIC_CANT_BE_MOVED = 1024;
    static constexpr std::int32_t MAGIC_NO_MOVE_LENGTH = 2048;
    static constexpr std::int32_t MAGIC_CAN_PASS_ENEMY = 4096;
    static constexpr std::int32_t MAGIC_RESIST_ATTACK_DAMAGE = 65536;
    static constexpr std::int32_t MAGIC_RESIST_SKILL_DAMAGE = 131072;
    static constexpr std::int32_t MAGIC_REBORN = 524288;

    static constexpr int NoOwnerTeam = 99;

    CharObject(ChessFactory* factory, int objectID, int dataID, MapVector pos);

    std::string ToString() const;

    // The unit's stats and marks (plain reads and writes of protected values).
    UnitStats& Stats() { return stats_; }
    const UnitStats& Stats() const { return stats_; }

    CellTable AttackTableNoMove{};
    CellTable AttackTable{};
    CharRecord Record;
    std::string name;
    // Set by the stage script; -1 when untagged.
    int chessTag = -1;
    bool isAIControl = false;
    int activeSkillIndex = -1;
    // Direction and length of the last push or step, read when overlaps are resolved.
    MapVector kineticDir = MapVector::zero;
    int kineticPower = 0;
    // The move in progress, if any.
    MoveActionBase* curMoveAction = nullptr;
    bool moveRangeDirty = false;
    bool attackRangeDirty = false;
    bool skillFireRangeDirty = false;
    bool skillRangeDirty = false;
    bool hpUiDirty = false;

    // The unit's events, raised synchronously in subscription order.
    CharDelegata onAttack;
    BaseObject::VoidDelegate onAttackBefore;
    DamageDelegate onAttackAfter;
    BaseObject::VoidDelegate onHpChange;
    IntDelegate onUseSkill;
    DamageDelegate onBeforeDamage;
    CharDmgDelegate onAfterDamage;
    BaseObject::VoidDelegate onMyTurnStart;
    BaseObject::VoidDelegate onMyTurnEnd;
    BaseObject::VoidDelegate onEnemyTurnStart;
    BaseObject::VoidDelegate onEnemyTurnEnd;
    BaseObject::VoidDelegate onMyRebornTurn;
    PosDelegate onSelfMove;
    PosDelegate onSelfMoveEnd;
    CharPosDelegate onOtherMove;
    CharDelegata onCollideChar;
    BaseObject::VoidDelegate onDieBefore;
    CharDelegata onDieAfter;
    CharDmgDelegate onKillChar;
    BaseObject::VoidDelegate onCharReborn;
    CharDelegata onAllyKillChar;
    CharDelegata onEnemyKillChar;

    // Type and creator.
    std::uint32_t charType() const { return charType_; }
    void SetCharType(std::uint32_t type) { charType_ = type; }
    bool isHero() const { return charType_ == TYPE_HERO; }
    bool isNomalUnit() const { return charType_ == TYPE_MINION || charType_ == TYPE_SKULL; }
    bool isTower() const { return charType_ == TYPE_TOWER; }
    bool isTrap() const { return charType_ == TYPE_TRAP; }
    bool isSpace() const { return charType_ == TYPE_SPACE; }
    bool isScape() const { return charType_ == TYPE_SCAPE; }
    bool isCharType(std::uint32_t mask) const { return (charType_ & mask) != 0; }
    CharObject* creater() const { return creater_; }
    void SetCreater(CharObject* creater) { creater_ = creater; }
    void SetLifeTurn(int lifeTurn) { SetRemoveTime(lifeTurn); }
    void ResetKinetic();

    // Owner and team: a unit without owner is on team 99.
    int ownTeamID() const;
    // 99 removes the owner; any other team gives the unit to that team's
    // computer player.
    void SetOwnTeamID(int teamID);
    std::uint32_t ownPlayerID() const;
    std::uint32_t ownNpcID() const;
    BattlePlayer* GetBattlePlayer() const { return ownPlayer_; }
    void SetBattlePlayer(BattlePlayer* owner) { ownPlayer_ = owner; }
    bool isMyPlayerControl() const;

    // Statistics go to the unit, its owner and the owner's team; nothing in a
    // tutorial match or for a unit without owner.
    void AddRecordData(RecordType type, int value);
    void GreaterRecordData(RecordType type, int value);

    // Stat accessors.
    int hpBase() const { return stats_.hp; }
    void SetHpBase(int hp);
    void MarkHpDirty() { hpUiDirty = true; }
    int Money() const { return stats_.money; }
    void SetMoney(int money) { stats_.money = money; }
    int Mana() const { return stats_.mana; }
    int maxMana() const { return stats_.maxMana; }
    int moveMax() const { return stats_.moveSpeed; }
    int moveSpeed() const { return stats_.remainMoveSpeed; }
    int shield() const;
    int maxHp() const { return stats_.maxHp; }
    int physicalResist() const { return stats_.physicalResist; }
    int magicResist() const { return stats_.magicResist; }
    float physicalPenetrationPercent() const;
    float magicPenetrationPercent() const;
    bool isActionAttacked() const { return stats_.remainAttackTime < 1; }
    void SetIsActionAttacked(bool attacked);
    bool isActionMoved() const { return stats_.remainMoveSpeed < 1; }
    void SetIsActionMoved(bool moved);
    // Marked dead, or its life in turns ran out.
    bool isDead() const { return stats_.isMarkDead || IsRemoved(); }
    void SetIsDead(bool dead) { stats_.isMarkDead = dead; }
    bool isSoul() const { return stats_.isMarkSoul; }
    void SetIsSoul(bool soul) { stats_.isMarkSoul = soul; }

    // Status tests on the buff states and the character flags.
    bool IsMagic(std::int32_t bit) const { return (stats_.magicStates & bit) != 0; }
    bool IsMagicNoAttack() const { return IsMagic(MAGIC_NO_ATTACK); }
    bool IsMagicNoSkill() const { return IsMagic(MAGIC_NO_SKILL); }
    bool IsMagicNoMove() const { return IsMagic(MAGIC_NO_MOVE); }
    bool IsMagicInvisible() const { return IsMagic(MAGIC_INVISIBLE); }
    bool IsMagicCantPassFriendly() const { return IsMagic(MAGIC_CANT_PASS_FRIEND); }
    bool IsMagicCantBeMoved() const { return IsMagic(MAGIC_CANT_BE_MOVED); }
    bool IsMagicNoMoveLimit() const { return IsMagic(MAGIC_NO_MOVE_LENGTH); }
    bool IsMagicCanPassEnemy() const { return IsMagic(MAGIC_CAN_PASS_ENEMY); }
    bool IsMagicResistAttackDamage() const { return IsMagic(MAGIC_RESIST_ATTACK_DAMAGE); }
    bool IsMagicResistSkillDamage() const { return IsMagic(MAGIC_RESIST_SKILL_DAMAGE); }
    bool IsMagicReborn() const { return IsMagic(MAGIC_REBORN); }
    bool isFlag(std::uint32_t flag) const { return (static_cast<std::uint32_t>(stats_.charFlag.Plain()) & flag) != 0; }
    bool IsStatusNoCollision() const { return isFlag(FLAG_NO_COLLIDER); }
    bool IsStatusInvisible() const { return isFlag(FLAG_INVISIBLE); }
    bool IsStatusCantBeSkilled() const { return isFlag(FLAG_CANT_BE_SKILLED); }
    bool IsStatusElite() const { return isFlag(FLAG_ELITE); }
    bool IsStatusBoss() const { return isFlag(FLAG_BOSS); }
    bool IsStatusHideInfo() const { return isFlag(FLAG_HIDE_INFO); }
    bool IsStatusHideHp() const { return isFlag(FLAG_HIDE_HP); }
    bool IsStatusCantBeAttacked() const { return isFlag(FLAG_CANT_BE_ATTACKED); }
    bool IsStatusCanBePassed() const { return isFlag(FLAG_CAN_PASS); }
    bool IsStatusCantBePassed() const { return isFlag(FLAG_CANT_PASS); }
    bool IsStatusCantBeMoved() const { return isFlag(FLAG_CANT_BE_MOVED); }
    bool IsStatusFadeOut() const { return isFlag(FLAG_FADE_OUT); }
    bool IsStatusNoTeam() const { return isFlag(FLAG_NO_TEAM); }
    bool IsStatusImmuneNoAttack() const { return isFlag(FLAG_IMMUNE_NO_ATTACK); }
    bool IsStatusKillNoCount() const { return isFlag(FLAG_KILLED_NO_COUNT); }
    bool IsStatusWeightMove() const { return isFlag(FLAG_MOVE_LOOK_WEIGHT); }

    bool IsInTeam(int teamID) const { return ownTeamID() == teamID; }
    bool IsInTeam(const CharObject& target) const { return target.ownTeamID() == ownTeamID(); }
    // Invisible units neither block nor are found by another team's searches;
    // a replay viewer (view only) sees every unit.
    bool IsInvisible(bool sameTeam, bool isViewOnly) const;
    bool IsInvisible(int teamID, bool isViewOnly) const { return IsInvisible(teamID == ownTeamID(), isViewOnly); }
    bool IsInvisible(const CharObject& obj, bool isViewOnly) const { return IsInvisible(IsInTeam(obj), isViewOnly); }
    // Hidden from the local player's team on screen.
    bool IsHiddenFromLocalTeam() const;

    // Abilities: the rebuild is deferred to the unit's next frame by marks.
    void MarkUpdateCharAbility() { needUpdateAbilityDirty_ = true; }
    void MarkNeedFullHP() { needFullHPDirty_ = true; }
    void MarkResetCharAbility() { needResetAbilityDirty_ = true; }
    bool NeedsAbilityUpdate() const { return needUpdateAbilityDirty_; }
    void ClearCharAbility();
    // Truncates each element towards zero and adds it to its stat.
    void AddAbility(const AbilityVector& abilityAdd);
    void DoFullHP();
    void SetMana(int mana);

    // The hit this unit deals carries its penetrations.
    Penetration Penetrations() const;
    // What the hit takes off this unit before shields.
    int CalTotalDamage(CharObject* attacker, const DamageGroup& dGInfo) const;

private:
    UnitStats stats_;
    std::uint32_t charType_ = 0;
    CharObject* creater_ = nullptr;
    BattlePlayer* ownPlayer_ = nullptr;
    bool needUpdateAbilityDirty_ = false;
    bool needFullHPDirty_ = false;
    bool needResetAbilityDirty_ = false;
};

} // namespace game
