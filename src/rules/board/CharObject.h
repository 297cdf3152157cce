#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/board/AbilityType.h"
#include "rules/board/BaseObject.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/BattleTeam.h"
#include "rules/board/Buff.h"
#include "rules/board/CharSkillSlots.h"
#include "rules/board/CharRecord.h"
#include "rules/board/ComputerPlayer.h"
#include "rules/board/Damage.h"
#include "rules/board/DamageGroup.h"
#include "rules/board/MapNode.h"
#include "rules/board/UnitStats.h"
#include "design/BuffDataPacket.h"
#include "design/GameDefTypes.h"
#include "design/MonsterDataPacket.h"

namespace game {

class BattlePlayer;
class HPHandler;
class MoveActionBase;
class SkillGameData;
class SkillSlotBase;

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

    static constexpr int NoOwnerTeam = 99;

    CharObject(ChessFactory* factory, int objectID, int dataID, MapVector pos);

    std::string ToString() const;

    // Puts the unit on the board. Spawned during play it has full hit points
    // and cannot act before its team's next turn; before play its rebuild is
    // left to its first frame.
    void SpawnChar(bool preload) override;
    // Loads the border, then the models of the unit's design-data id; a unit
    // without an id dies at once.
    void SetAllModel();
    virtual void SetModel();
    virtual void SetBorder();
    // The frame step: the marks.
    void V_Update() override { ApplyMarks(); }
    void V_Destroy() override;

    // Team turns: refills at the own team's start, zeroes and heals at its
    // end; buffs and the life span age at every team's end.
    void OnTeamStartTurn(int teamid) override;
    void OnTeamEndTurn(int teamid) override;
    // A dead unit marked for rebirth comes back at its team's reborn turn.
    void OnRebornTurn(int teamid);
    // Some unit, possibly this one, left `from`.
    void OnCharMove(CharObject* obj, MapVector from, bool finalStep);
    // Places the unit: the move report, then the overlaps it causes.
    void SetPos(MapVector pos) override;
    // Moves the unit through a cell during a walk.
    void SetPassPos(MapVector pos, bool checkOverlap);
    // Knocks the unit back one push in a direction.
    void GetBounced(MapVector dir);
    int GetAttackTime() const { return stats_.remainAttackTime; }
    void AddAttackTime(int time);
    // A gain counts only in the turn of the unit's own team.
    void AddMoveSpeed(int speed);
    // Reveals invisible units by the target's sight.
    void CheckSight(CharObject& target);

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
    // The cells picked so far for the steps of a skill being aimed, one array
    // per step: by the player's input, and by a computer player's simulation.
    std::vector<std::vector<MapVector>> activeSkillPosList;
    std::vector<std::vector<MapVector>> simulateSkillPosList;
    // The last cell picked so far; MapVector::down when nothing is picked.
    MapVector activeSkillPos() const { return LastPickedCell(activeSkillPosList); }
    MapVector simulateSkillPos() const { return LastPickedCell(simulateSkillPosList); }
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

    // Unit input on the board: the local player steers the focused hero with
    // taps and drags handed over by the battle scene as board cells. The
    // drawn move path starts with the unit's own cell; paths only run through
    // the shown move range and end on a cell where the unit may stop.
    std::vector<MapVector> pathRecord;
    std::vector<MapNode> mapMoveRange;
    bool focusThis = false;
    void OnClick(MapVector pos);
    void OnDragStart(MapVector pos);
    void OnDrag(MapVector pos);
    void OnDragEnd(MapVector pos);
    void SetPathToNode(MapVector pos);
    bool CheckMovePath(const std::vector<MapVector>& vecs, MapVector pos) const;
    bool CheckMoveEnd(const std::vector<MapVector>& vectors) const;
    // Cuts the list back to its last cell where the unit may stop.
    void CalLastPath(std::vector<MapVector>& vectors) const;
    // A computer-controlled unit's move applies at once; a player's is sent
    // and acts when it comes back. The model returns to its cell meanwhile.
    void ConfirmMove();
    void CancelMove();
    // Shows the walk marks (unless end) and moves the model to the cell.
    void SetDragPos(MapVector pos, bool end, float time);
    // The last cell of the drawn path, else the unit's cell.
    MapVector dragPos() const;
    virtual void StartFocusThis();
    virtual void EndFocusThis(bool resetSkill);
    // The per-frame refresh of the shown ranges while focused.
    void UpdateGrid();
    void ShowMoveRange(bool show);
    void UpdateMoveRange();
    // The normal attack (slot 0): usable now, and with checkTarget castable
    // at some cell from the unit's own.
    bool CanActionAttack(bool checkTarget) const;
    // A computer-controlled unit's attack applies at once; a player's is sent.
    void RequestAttack(MapVector target);
    void ShowAttackRange(bool show);
    void UpdateAttackRange();
    // The attack range in the enemy colours, for a long-pressed or selected unit.
    void ShowOtherAttackRange(bool show);
    void MarkMoveRangeDirty() { moveRangeDirty = true; }
    void MarkAttackRangeDirty() { attackRangeDirty = true; }
    void MarkSkillRangeDirty() { skillRangeDirty = true; }
    void MarkSkillFireRangeDirty() { skillFireRangeDirty = true; }

    // The overhead bar: requested from the battle screen when the unit is
    // first shown, anchored above its model and coloured by side once; it is
    // redrawn after a frame in which the hit points or shields changed.
    void SetHpBar();
    void UpdateHpBar();
    HPHandler* hpBar() const;
    engine::GameObject* hpAnchor() const;
    void V_UpdateAfter() override;

    // The unit's sounds, by their index in its monster row's sound list.
    enum class CharSoundType {
        walkSound = 0,
        hurtSound = 1,
        dieSound = 2,
        charSound1 = 3,
        charSound2 = 4,
        charSound3 = 5,
        charSound4 = 6,
    };
    // Audio channel of the entry sounds: units that enter together are
    // heard one after another instead of over each other.
    static constexpr int EntrySoundChannel = 0;
    // The audio row that healing plays.
    static constexpr int HealSoundID = 11012;
    // The effect rows of a hit, a heal and a reflected hit (drawn above the board).
    static constexpr int HitEffectID = 10;
    static constexpr int HealEffectID = 20;
    static constexpr int CounterHitEffectID = 30;
    // Plays an effect row under the model root, at the middle of the unit's
    // cells; null when nothing plays.
    engine::Ref<EffectObject> PlayBodyEffect(int effectID);
    // Plays the clip "asset/soundfx/" + sname (an empty name plays nothing).
    static void PlaySoundFx(const std::string& sname, float volume);
    // Plays the audio row's clip at its volume percentage; nothing without a row.
    static void PlaySound(int audioID);
    // Plays the unit's sound of that kind from its monster row; nothing
    // without a row or when the row lists no sound (an id below 1) for it.
    void PlaySound(CharSoundType type) const;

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

    // The computer player of the unit's AI mode (none for a mode without one).
    void SetAIMode(int mode, int aiIndex);
    // One decision of the unit's computer player; false for a unit that the
    // computer does not control, that has no player, is dead or is a soul.
    bool Think();
    ComputerPlayer* AIPlayer() const { return aiPlayer_.get(); }

    // Type and creator.
    std::uint32_t charType() const { return charType_; }
    void SetCharType(std::uint32_t type) { charType_ = type; }
    void SetCharType(std::int32_t type) { charType_ = static_cast<std::uint32_t>(type); }
    bool isHero() const { return IsType(TARGET_TYPE::HERO); }
    bool isNomalUnit() const { return IsType(TARGET_TYPE::MINION) || IsType(TARGET_TYPE::SKULL); }
    bool isTower() const { return IsType(TARGET_TYPE::TOWER); }
    bool isTrap() const { return IsType(TARGET_TYPE::TRAP); }
    bool isSpace() const { return IsType(TARGET_TYPE::SPACE); }
    bool isScape() const { return IsType(TARGET_TYPE::SPA); }
    bool IsType(std::int32_t type) const { return charType_ == static_cast<std::uint32_t>(type); }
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
    // Whether the unit could still take a step, given addSpeed more steps.
    bool CanActionMove(int addSpeed) const
    {
        return !isDead() && !isSoul() && addSpeed + moveSpeed() >= 1 && !IsMagicNoMove();
    }
    void SetIsActionMoved(bool moved);
    // Marked dead, or its life in turns ran out.
    bool isDead() const { return stats_.isMarkDead || IsRemoved(); }
    void SetIsDead(bool dead) { stats_.isMarkDead = dead; }
    bool isSoul() const { return stats_.isMarkSoul; }
    void SetIsSoul(bool soul) { stats_.isMarkSoul = soul; }

    // Status tests on the buff states and the character flags.
    bool IsMagic(std::int32_t bit) const { return (stats_.magicStates & bit) != 0; }
    bool IsMagicNoAttack() const { return IsMagic(BuffGameData::FLAG_NO_ATTACK); }
    bool IsMagicNoSkill() const { return IsMagic(BuffGameData::FLAG_NO_SKILL); }
    bool IsMagicNoMove() const { return IsMagic(BuffGameData::FLAG_NO_MOVE); }
    bool IsMagicInvisible() const { return IsMagic(BuffGameData::FLAG_INVISIBLE); }
    bool IsMagicCantPassFriendly() const { return IsMagic(BuffGameData::FLAG_CANT_PASS_FRIEND); }
    bool IsMagicCantBeMoved() const { return IsMagic(BuffGameData::FLAG_CANT_BE_MOVED); }
    bool IsMagicNoMoveLimit() const { return IsMagic(BuffGameData::FLAG_NO_MOVE_LENGTH); }
    bool IsMagicCanPassEnemy() const { return IsMagic(BuffGameData::FLAG_CAN_PASS_ENEMY); }
    bool IsMagicResistAttackDamage() const { return IsMagic(BuffGameData::FLAG_RESIST_ATTACK_DAMAGE); }
    bool IsMagicResistSkillDamage() const { return IsMagic(BuffGameData::FLAG_RESIST_SKILL_DAMAGE); }
    bool IsMagicReborn() const { return IsMagic(BuffGameData::FLAG_REBORN); }
    bool isFlag(std::uint32_t flag) const { return (static_cast<std::uint32_t>(stats_.charFlag.Plain()) & flag) != 0; }
    bool IsStatusNoCollision() const { return isFlag(MonsterGameData::FLAG_NO_COLLIDER); }
    bool IsStatusInvisible() const { return isFlag(MonsterGameData::FLAG_INVISIBLE); }
    bool IsStatusCantBeSkilled() const { return isFlag(MonsterGameData::FLAG_CANT_BE_SKILLED); }
    bool IsStatusElite() const { return isFlag(MonsterGameData::FLAG_ELITE); }
    bool IsStatusBoss() const { return isFlag(MonsterGameData::FLAG_BOSS); }
    bool IsStatusHideInfo() const { return isFlag(MonsterGameData::FLAG_HIDE_INFO); }
    bool IsStatusHideHp() const { return isFlag(MonsterGameData::FLAG_HIDE_HP); }
    bool IsStatusCantBeAttacked() const { return isFlag(MonsterGameData::FLAG_CANT_BE_ATTACKED); }
    bool IsStatusCanBePassed() const { return isFlag(MonsterGameData::FLAG_CAN_PASS); }
    bool IsStatusCantBePassed() const { return isFlag(MonsterGameData::FLAG_CANT_PASS); }
    bool IsStatusCantBeMoved() const { return isFlag(MonsterGameData::FLAG_CANT_BE_MOVED); }
    bool IsStatusFadeOut() const { return isFlag(MonsterGameData::FLAG_FADE_OUT); }
    bool IsStatusNoTeam() const { return isFlag(MonsterGameData::FLAG_NO_TEAM); }
    bool IsStatusImmuneNoAttack() const { return isFlag(MonsterGameData::FLAG_IMMUNE_NO_ATTACK); }
    bool IsStatusKillNoCount() const { return isFlag(MonsterGameData::FLAG_KILLED_NO_COUNT); }
    bool IsStatusWeightMove() const { return isFlag(MonsterGameData::FLAG_MOVE_LOOK_WEIGHT); }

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
    void ForceUpdateCharAbility();
    // The stats rebuild, in its fixed order: own row, runes, buffs, percents,
    // conversions, clamps; rises of the maximum hit points, the allowance and
    // the passive shield pass into the current values.
    void DoUpdateCharAbility();
    void ClearCharAbility();
    int CalcConverAbilityCount(const BuffGameData* buffData) const;
    // The frame step of the marks: rebuild, full hit points, per-turn reset.
    void ApplyMarks();
    // Money income (from sub-turn 1 on), mana refill, attacks, steps and
    // passive shield for the turn.
    void DoResetCharAbilityOnTurnStart();
    void MarkRangesDirty();
    // The look that death, souls and hiding give the model: its tint, its
    // fade and whether its buffs' effects show. Visual only.
    void CheckInvisibleHide();
    // Truncates each element towards zero and adds it to its stat.
    void AddAbility(const AbilityVector& abilityAdd);
    void DoFullHP();
    void SetMana(int mana);

    // Buffs held, live and ended, in creation order.
    BuffPtr AddBuff(int buffID, CharObject* caster);
    void RemoveAllBuff();
    bool ContainBuff(int buffID, int buffStack) const;
    int RemoveBuff(int buffID, int buffCount);
    void RemoveInvisibleBuff();
    void RemoveEnemyBuff(int teamID);
    const std::vector<BuffPtr>& GetAllBuff() const { return buffs_; }
    // Live buffs; part of every unit's entry in the turn-switch sync frame.
    int GetBuffCount() const;
    // Shows or hides the effects of every buff held.
    void SetBuffEffectShow(bool show);
    void EnablePassiveSkill();
    void DisablePassiveSkill();
    int passiveSkillID = 0;
    // The two summoner skill ids; the slots follow at the next rebuild.
    std::array<int, 2> equipSkill{};
    // Equipped rune ids (0 = none).
    std::array<int, 13> equipRune{};

    // The in-battle shop of a hero: twelve slots and the rented weapon (buy
    // index 12); an item is offered while it is not bought.
    struct BattleStoreItem {
        int weaponID = 0;
        bool isBuy = false;
    };
    static constexpr int StoreSlots = 12;
    static constexpr int RentIndex = 12;
    std::array<BattleStoreItem, StoreSlots> storeWeapon{};
    BattleStoreItem rentWeapon;
    bool hasStore = false;
    // The shop was filled from the monster row's default equipment.
    bool isDefaultEquip = false;
    // Equipped weapon ids, six slots (0 = empty).
    std::array<int, 6> equipWeapon{};
    // Every weapon bought in this battle, in order.
    std::vector<int> BuyWeaponList;

    enum class BuyStatus { Refused, Equipped, Consumed };
    struct BuyWeaponResult {
        BuyStatus status = BuyStatus::Refused;
        // The equipment slot; -1 unless equipped.
        int equipIndex = -1;
    };
    // A purchase: every check first, then payment, components, equipment.
    // A refused purchase changes nothing; a consumable is paid and only gives
    // its buffs. The shop marks are battle state, kept alike on every client.
    BuyWeaponResult BuyWeapon(int weaponID, int buyIndex, int equipIndex);
    // The player's own purchase from the store screens: the first failing
    // check shows its refusal (a confirmation box with the store's string),
    // else the buy command goes to the battle scene, which applies it when
    // it comes back. True only when the command was sent; the screens play
    // their purchase effects only then.
    bool RequestBuyWeapon(int weaponID, int buyIndex, int equipIndex);
    // Sends the command that throws an equipped weapon away; true when sent.
    bool RequestThrowWeapon(int equipIndex);
    int CanBuyEquipWeapon() const;
    int GetEquipWeapon(int weaponID) const;
    int SetEquipWeapon(int weaponID, int pos);
    void AddWeaponBuff(int wID);
    void ReloadWeaponBuff(int index);
    bool RemoveEquipWeapon(int pos);
    bool CheckWeaponMoney(int weaponID) const;
    bool CheckShoesEquip(int equipIndex) const;
    bool CheckUniqeEquip(int originID, int equipIndex) const;
    bool CheckInsteadSkill(int insteadIndex, int equipIndex) const;
    // The skill a hero skill slot (index 1 or more) uses with the equipped
    // weapons: a weapon may put another entry of the unit row's skill list in
    // its place. skillID when no weapon does.
    int ReplaceWeaponSkill(int index, int skillID) const;
    bool CheckEquipable(int weaponID, int equipIndex) const;
    bool CheckCraftWeapon(int weaponID) const;
    bool CheckBuyWeapon(int weaponID, int equipIndex) const;
    int GetCheapWeapon() const;
    bool CheckAlreadyBuy(int weaponID) const;
    // The scores of the shop's items for the recommendation, one row per buy
    // index (the twelve slots, then the rented weapon): attack score,
    // defence score, attack rank, defence rank, lower being better, NoScore
    // where nothing fits. Only the screens read them: they come from the
    // local player's own hero records and may differ between clients.
    static constexpr float NoScore = 3.4028235e38f;
    std::array<std::array<float, 4>, StoreSlots + 1> equipWeaponScore = [] {
        std::array<std::array<float, 4>, StoreSlots + 1> table{};
        for (auto& row : table)
            row.fill(NoScore);
        return table;
    }();
    // Rebuilds the scores from the local player's record of the unit's hero;
    // without one the table stays as it is.
    void CalcEquipWeaponScore();
    // The buy index to recommend, or -1: at under 30 % hit points the best
    // defence, else the best attack with unique weapons first (the hero's
    // own before any other).
    int FindRecommendWeapon() const;
    bool SetEquipRune(int runeID, int pos);
    bool RemoveEquipRune(int pos);

    // The hit this unit deals carries its penetrations.
    Penetration Penetrations() const;
    // The hit of one skill use: the attacker's penetrations, the row's flat
    // parts, and its percent parts of the attacker's stats, or of the
    // according target's where the row's logic says so.
    static DamageGroup CreateSkillDamageGroup(const SkillGameData& useSkillData, const CharObject& attacker,
                                              const CharObject* accrodingTarget);
    // What the hit takes off this unit before shields.
    int CalTotalDamage(CharObject* attacker, const DamageGroup& dGInfo) const;
    // This unit takes a hit, in the battle's fixed order: resistance, passive
    // shield, buff shields, presentation, hit points, life steal and
    // reflection, statistics, then the turn to death. Returns what the formula
    // gave, or 0 when the hit was resisted.
    int Hurt(CharObject* attacker, const DamageGroup& dGInfo);
    // This unit deals a hit, raising its own attack events.
    int DealDamage(CharObject* target, const DamageGroup& damage);
    // Sends back part of a normal attack this unit took.
    void CounterAttack(const DamageGroup& damage, CharObject* attacker);
    // Heals up to the maximum; returns what was healed.
    int Heal(int healPoint);
    virtual void AddMoney(int money, bool show);
    void AddMana(int mana);

    // Whether this unit's death may be bought off (a paid revival).
    bool IsValidPayReborn() const;
    // This unit killed obj: the kill event and the kill statistics.
    void OnKillChar(CharObject* obj, Damage& damage);
    // Kills this unit (killer may be null): its actions are cancelled, its
    // buffs end, a hero's side gives a tower as its life, the killers are paid.
    void Dead(CharObject* killer, std::uint8_t killType);
    // The end of the death presentation: a unit that is not a hero leaves the board.
    void ProcessOnDead(CharObject* killer, std::uint8_t killType);
    // A dead unit marked for rebirth comes back on its tag's cell.
    void Reborn();

    // Skill slots: 0 the normal attack, 1..3 hero skills, 4 and 5 summoner
    // skills, and slots kept by skill id. The skills layer keeps them.
    CharSkillSlots* SkillSlots() const { return skillSlots_.get(); }
    void SetSkillSlots(std::unique_ptr<CharSkillSlots> slots) { skillSlots_ = std::move(slots); }
    SkillSlotBase* GetOwnSkill(int index) const;
    SkillSlotBase* GetAttackSkill() const { return GetOwnSkill(0); }
    SkillSlotBase* GetHeroSkill(int index) const { return index >= 0 && index < 3 ? GetOwnSkill(index + 1) : nullptr; }
    SkillSlotBase* GetSummonerSkill(int index) const
    {
        return index >= 0 && index < 2 ? GetOwnSkill(index + 4) : nullptr;
    }
    // The first of the six slots whose skill in force is skillID, or null.
    SkillSlotBase* GetOwnSkillState(int skillID) const;
    SkillSlotBase* GetSkillState(int skillID);
    // The slot step of the stats rebuild; the first rebuild also chooses the
    // passive skill and gives its buffs and the runes' buffs.
    virtual void V_ReloadSkill();
    // The passive skill in force: a rune may bring in another entry of the
    // monster row's passive list.
    int ReplaceRuneSkill(int pskillID) const;
    void SetOwnSkillParam(int index, std::any param);
    std::any GetOwnSkillParam(int index) const;
    void ChangeOwnSkill(int index, int change, bool renew, bool autoTurnedBack);

    // The skill being aimed (activeSkillIndex and activeSkillPosList above):
    // the cell or path marked but not confirmed, and the ranges shown.
    std::vector<MapVector> checkSkill;
    std::vector<MapNode> mapSkillRange;
    std::vector<MapNode> mapSkillUseRange;
    bool IsSkillActived() const { return activeSkillIndex >= 0; }
    // The slot of the step being aimed, or null.
    SkillSlotBase* activeSkillState();
    // The cell the next step acts from: after a step that moves the unit,
    // that step's cell; else the unit's own.
    MapVector activeChessPos();
    void PreUseSkillByID(int skillID);
    void PreUseSkillByIndex(int skillIdx);
    // Chooses or marks a target cell for the skill being aimed.
    void PreUseSkill2(MapVector pos);
    void ShowSkillRange(bool isShowSkillRange, int skillIdx);
    void UpdateSkillRange(bool updateUseRange);
    // Leaves aiming (resetSkill) or only drops the chosen cells; true when a
    // skill was being aimed.
    bool CancelUseSkill(bool resetSkill);
    // Sends the aimed skill with the chosen cells; the slot stays aimed.
    void RequestSkill();
    void RequestSkill(int skillID, MapVector pos);
    void RequestSkill(int skillID, const std::vector<MapVector>& poss);
    void RequestSkill(int skillID, const SkillPosList& poss);
    bool CheckOwnSkillCost(int skillID) const;
    void ClearSkillUseRange();
    void ClearSkillFireRange();
    void DoClearSkillUseRangeFunc();

    // A normal attack on a cell, paid on slot 0; a cell that is no cast
    // position shows "Miss!!" and is still attacked. Null without slot 0.
    virtual WyObjectActionPtr Attack(MapVector pos);
    // A normal attack on the nearest cell of the target in reach (ties drawn
    // from the battle's generator), or null when none is.
    WyObjectActionPtr Attack(const CharObject& target);
    // The same cell choice, forced: no miss check, no range refresh.
    WyObjectActionPtr TauntAttack(const CharObject& target);

    // The damage the unit can deal per cell this turn without moving and with
    // its full move allowance, read by the computer players.
    void CacuAttackTable();
    void ClearAttackTable();
    // One skill's damage from one cell, set (not added) on every cell it hits.
    void ai_AddSkillList(const SkillGameData& skillData, MapVector pos, CellTable& table, double c);

protected:
    // The percent step of the rebuild.
    virtual void V_SetFinalAbility();
    // The entrance ("into") shows the 3D figure, its entry effect and its
    // border on the "UI3D" layer, drawn over the board; the end of any
    // animation puts them back on "Game" and removes the entry effect. The
    // entrance and the idle flourish ("show") are heard too.
    void V_OnAnimState(int animHash) override;
    void V_OnAnimEnd(int animHash) override;

private:
    void ShowEntranceOverBoard();
    void PlayAnimStateSound(int animHash) const;
    static MapVector LastPickedCell(const std::vector<std::vector<MapVector>>& picked)
    {
        return picked.empty() || picked.back().empty() ? MapVector::down : picked.back().back();
    }
    void ShowText(const std::string& text, glm::vec4 colour, UITextType type) const;
    void PayKillMoney(CharObject* killer);
    void FindTransformID();
    void ResetDataAbility();
    void SetRunesAbility();
    void SetWeaponAbility();
    // The shop item of a buy index, or null.
    BattleStoreItem* StoreItem(int buyIndex);
    void SetTransformState();
    void SetBuffAbility();
    void SetConverAbility();

    // The first cell of the target's footprint in the attack's reach.
    bool FindAttackCell(const CharObject& target, MapVector& cell);
    void AddSkillsToAttackTables(const std::vector<MapNode>& reach, double moveShare, double stayShare);

    UnitStats stats_;
    engine::Ref<HPHandler> hpBar_;
    // Unit input while a skill is aimed; false when the tap was used up
    // without a tap effect.
    bool ClickAimedSkill(MapVector pos);
    void DragStartAimedSkill(MapVector pos);
    void DragAimedSkill(MapVector pos);
    void DragEndAimedSkill();
    // The aimed step moves the unit along a drawn path.
    bool IsDisplacingStep();
    // Outside tutorials a displacing step takes drags and drag ends; with no
    // step aimed, aiming ends.
    bool AimedStepTakesDrag();
    engine::Ref<engine::GameObject> hpAnchor_;
    // The entry effect while the entrance plays; weak, as it goes with the
    // figure it hangs on.
    engine::Ref<engine::GameObject> intoFx_;
    std::vector<BuffPtr> buffs_;
    std::unique_ptr<CharSkillSlots> skillSlots_;
    bool isHeroTransform_ = false;
    std::uint32_t charType_ = 0;
    CharObject* creater_ = nullptr;
    BattlePlayer* ownPlayer_ = nullptr;
    bool needUpdateAbilityDirty_ = false;
    bool needFullHPDirty_ = false;
    bool needResetAbilityDirty_ = false;
    std::unique_ptr<ComputerPlayer> aiPlayer_;
};

} // namespace game
