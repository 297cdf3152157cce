#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "rules/board/AttackType.h"
#include "rules/board/DamageGroup.h"
#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"
#include "rules/board/WyObjectAction.h"

namespace game {

class CharObject;
class DamageLogicBase;
class SkillGameData;
class SkillSlot;
struct SkillPrepareData;

// One use of a skill or of a normal attack. A slot keeps one prototype of
// the class its row's SkillLogic names and hands out a copy per use; the copy
// works out its target, area and units when it starts, plays its effect and
// runs the damage logic its row names. Skill classes override the virtual
// steps and keep the rest.
class SkillAction : public WyObjectAction {
public:
    explicit SkillAction(CharObject* obj);

    // A field-by-field copy of the same class. The cell list of a path use is
    // shared by the prototype and all its copies.
    virtual std::shared_ptr<SkillAction> Clone() const;

    // 0 normal attack, 1..5 indexed skills; -1 outside an indexed slot.
    int indexInChar = -1;
    // The slot the action was copied from; null for actions built elsewhere.
    SkillSlot* slot = nullptr;

    const SkillGameData* SkillData() const { return skillData_; }
    void SetSkillData(const SkillGameData* data) { skillData_ = data; }
    void SetPos(MapVector pos) { targetPos_ = pos; }
    MapVector TargetPos() const { return targetPos_; }
    void SetPosList(const std::vector<MapVector>& poss);
    const std::vector<MapVector>& TargetPosList() const { return *targetPosList_; }
    void SetTriggerTarget(CharObject* obj) { trigTarget_ = obj; }
    void SetShiftTarget(CharObject* obj) { shiftTarget_ = obj; }
    CharObject* TriggerTarget() const { return trigTarget_; }
    CharObject* ShiftTarget() const { return shiftTarget_; }
    void SetHurtType(AttackType type) { hurtType_ = type; }
    AttackType HurtType() const { return hurtType_; }
    const std::vector<CharObject*>& HurtList() const { return hurtList_; }
    const std::vector<MapNode>& AffectPos() const { return affectPos_; }
    const std::vector<CharObject*>& AffectObj() const { return affectObj_; }
    const std::vector<glm::vec2>& HurtPos() const { return hurtPos_; }
    const DamageGroup& HurtDmg() const { return hurtDmg_; }
    void ResetAction();

    // A use aimed at cells rather than units, and a cast aimed at a cell.
    bool IsGroundUse() const;
    bool IsGroundCast() const;

    // Targeting of a running use. Each may draw from the battle's generator
    // in the order the lockstep fixes: FindTargetPos (tag cells outside
    // slots), FindAffectPos (ties of distance), FindAffectTarget (too many).
    MapVector FindTargetPos() const;
    std::vector<MapNode> FindAffectPos(MapVector pos) const;
    std::vector<MapNode> FindAffectPos(MapVector pos, int rangeType, int maxRange, int minRange) const;
    std::vector<CharObject*> FindAffectTarget(std::vector<MapNode>& posList) const;
    std::vector<CharObject*> FindAffectTarget(std::vector<MapNode>& posList, int maxAffectNum) const;

    // Queries of the input, the commands and the computer players; only
    // GetCastTarget with shuffle draws.
    bool IsCastPosition(MapVector pos) const;
    bool IsInCastRange(MapVector pos) const;
    bool IsAffectPosition(MapVector pos) const;
    bool IsAffectPosition(MapVector pos, bool& killable, bool showMode) const;
    std::vector<MapNode> GetAttackRange(MapVector chessPos) const;
    std::vector<MapNode> GetCastRange(MapVector chessPos, bool isSimulate) const;
    std::vector<MapNode> GetSkillFireRange(MapVector chessPos, MapVector targetPos) const;
    std::vector<CharObject*> FindCastTarget(std::vector<MapNode>& posList) const;
    std::vector<CharObject*> GetCastTarget(MapVector chessPos, MapVector targetPos, bool shuffle) const;
    std::vector<CharObject*> GetCastTarget(MapVector chessPos, const std::vector<MapNode>& targetList,
                                           bool shuffle) const;

    // Range displays on the board's cell highlights, for the prototype of
    // the slot being aimed. They paint and clear only the colours they name.
    struct UseRangeShown {
        // The nodes of a use that moves the user along a path, else empty.
        std::vector<MapNode> moveRange;
        std::vector<MapNode> usable;
        std::vector<MapNode> all;
    };
    // The use range seen from chessPos. For a normal attack changeColor shows
    // another unit's range; for a skill it marks a later step of a
    // multi-step skill. Returns what was shown, which the user keeps.
    UseRangeShown ShowSkillUseRange(MapVector chessPos, bool changeColor) const;
    // The fire range for the aimed cell pos, seen from the cell the user will
    // act from (the end of the path being drawn, or its active cell). Returns
    // the range shown, with its kill marks.
    std::vector<MapNode> ShowSkillFireRange(MapVector fromPos, MapVector pos) const;
    // For a path of cells, the last one aimed.
    std::vector<MapNode> ShowSkillFireRange(MapVector fromPos, const std::vector<MapVector>& poss) const;

    virtual bool IsAffectTarget(const CharObject& obj) const;
    virtual bool IsCastTarget(const CharObject& obj, bool isBuffTarget) const;
    virtual std::vector<MapNode> V_CalcSkillUseRange(MapVector chessPos, bool isSimulate) const;
    virtual std::vector<MapNode> V_CalcSkillFireRange(MapVector chessPos, MapVector targetPos) const;

    // The damage-logic registry: the class of a row's DamageLogic, the base
    // logic for any number without one.
    static std::shared_ptr<DamageLogicBase> GetDamageLogic(int damageLogic, CharObject* self);

    // Kills of the damage a skill would deal, for the range displays. The
    // computer players' simulation fills it in; without one nothing is killable.
    using TotalDamageEstimate = int (*)(const SkillAction& action, const CharObject& target);
    static void SetTotalDamageEstimate(TotalDamageEstimate estimate) { totalDamageEstimate_ = estimate; }

protected:
    Task Action() override;
    void V_Start() override;
    void V_Complete() override;

    virtual void V_OnSkillStart() {}
    virtual void V_OnSkillComplete();
    virtual void V_CalcAttackPos();
    virtual void V_CalcAttackDamage();
    virtual Task V_ProcessEffect();

    // What the effect of this use plays with: the caster, the target cell,
    // the affected cells and units, the facing, the sound player.
    std::shared_ptr<SkillPrepareData> GetPrepareData() const;
    Task WaitForSkillAnimComplete();
    Task ProcessDamageLogic();
    // The damage logic with every hit, heal and follow-up it chains: the
    // task ends when the last of them has, so the next step of a class can
    // see what the logic did.
    Task ProcessDamageLogicToEnd();
    void SkillRecord();
    // The action whose fire range this one uses (RefFireRange followed).
    const SkillAction& ReferencedAction() const;

    const SkillGameData* skillData_ = nullptr;
    CharObject* trigTarget_ = nullptr;
    CharObject* shiftTarget_ = nullptr;
    MapVector targetPos_ = MapVector::down;
    std::shared_ptr<std::vector<MapVector>> targetPosList_;
    std::vector<MapNode> affectPos_;
    std::vector<CharObject*> affectObj_;
    AttackType hurtType_ = AttackType::Skill;
    std::vector<CharObject*> hurtList_;
    std::vector<glm::vec2> hurtPos_;
    DamageGroup hurtDmg_;
    // The first ShiftSkill entry the damage logic chains as a follow-up.
    int reservedShiftSkill_ = 0;

private:
    bool PassesTeamRule(const CharObject& obj, int rule) const;
    bool PassesAffectCondition(const CharObject& obj) const;
    // The slot of the acting unit with that index, through this action's slot.
    const SkillSlot* IndexedSlot(int index) const;
    std::vector<CharObject*> CandidatesByFireRange() const;
    void MarkUnitCells(const std::vector<CharObject*>& candidates, std::vector<MapNode>& posList,
                       std::vector<CharObject*>& result, bool groundUse) const;
    void SpreadChain(std::vector<MapNode>& posList, std::vector<CharObject*>& result, int limit) const;

    static TotalDamageEstimate totalDamageEstimate_;
};

using SkillActionPtr = std::shared_ptr<SkillAction>;

} // namespace game
