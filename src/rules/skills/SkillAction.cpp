/*
 * Carries one use of a skill or normal attack from start to finish. V_Start fixes the damage,
 * target, cells and units in members that the later steps read. Action then plays the effect,
 * waits for the moment of impact and runs the damage logic. V_Complete moves the slot on, counts
 * the use and clears those members, so nothing may rely on them afterwards.
 */
#include "rules/skills/SkillAction.h"

#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/Map.h"
#include "rules/board/RecordManager.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/DamageLogicBase.h"
#include "rules/skills/DamageLogicRegistry.h"
#include "rules/skills/SkillDamageGroup.h"
#include "rules/skills/SkillFx.h"
#include "rules/skills/SkillFxUtility.h"
#include "rules/skills/SkillPrepareData.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "core/QxWaitForCoroutine.h"
#include "design/GameDefTypes.h"
#include "design/SkillDataPacket.h"

namespace game {

// The cell list must exist before the body runs, because ResetAction clears it through the
// pointer.
SkillAction::SkillAction(CharObject* obj) : targetPosList_(std::make_shared<std::vector<MapVector>>())
{
    SetActor(obj);
    recordID = -1;
    ResetAction();
    indexInChar = -1;
    hurtType_ = AttackType::Skill;
}

std::shared_ptr<SkillAction> SkillAction::Clone() const
{
    // This builds a plain SkillAction, so a derived class has to override Clone or its copies lose
    // their overrides.
    return std::make_shared<SkillAction>(*this);
}

// The first cell becomes the target: {(2,3), (2,4)} sets targetPos_ to (2,3). An empty list leaves
// targetPos_ alone but still empties the stored cells.
void SkillAction::SetPosList(const std::vector<MapVector>& poss)
{
    if (!poss.empty()) {
        targetPos_ = poss.front();
    }
    targetPosList_->assign(poss.begin(), poss.end());
}

void SkillAction::ResetAction()
{
    targetPos_ = MapVector::down;
    affectPos_.clear();
    affectObj_.clear();
    trigTarget_ = nullptr;
    shiftTarget_ = nullptr;
    hurtList_.clear();
    hurtPos_.clear();
    hurtDmg_ = DamageGroup();
    // The list is emptied in place, so the prototype and its other copies see it empty too.
    targetPosList_->clear();
}

std::shared_ptr<DamageLogicBase> SkillAction::GetDamageLogic(int damageLogic, CharObject* self)
{
    return DamageLogicRegistry::Create(damageLogic, self);
}

void SkillAction::V_Start()
{
    if (indexInChar >= 0) {
        actor()->RemoveInvisibleBuff();
    }
    BattleRecord* record = nullptr;
    if (BattleSceneServices* scene = BattleSceneServices::Instance()) {
        RecordManager& records = scene->recordManager();
        // A slotted use without a record opens one, and a use given an id of 1 or more joins that
        // record. With index -1 and recordID -1 neither branch applies, record stays null and no
        // history is written.
        if (recordID < 1 && indexInChar >= 0) {
            record = records.GetNewRecord(*actor());
            if (record) {
                record->hType = HistoryHType::Skill;
                record->param = skillData_->id;
                recordID = record->id;
            }
        } else if (recordID >= 1) {
            record = records.GetRecord(recordID);
        }
    }
    V_CalcAttackDamage();
    V_CalcAttackPos();
    // Stored only after targeting, so the slot gets the resolved cell. V_Complete later turns
    // these into the last positions.
    if (indexInChar >= 0 && slot) {
        slot->curTargetPos = targetPos_;
        slot->curCasterPos = actor()->chessPosition;
    }
    // shared_from_this needs a shared_ptr to own this action already.
    const WyObjectActionPtr self = shared_from_this();
    const bool groundSkill = (skillData_->AffectTarget & TARGET_TYPE::SPACE) != 0;
    for (CharObject* unit : affectObj_) {
        unit->AddReferenceAction(self);
        // The history lists every unit the use touched, hit or not.
        if (record && !groundSkill) {
            record->AddEvent(*unit, HistoryCType::Nothing, 0);
        }
    }
    V_OnSkillStart();
}

void SkillAction::V_CalcAttackDamage()
{
    hurtDmg_ = SkillDamageGroup::Create(*skillData_, *actor(), actor());
    hurtDmg_.attackType = hurtType_;
}

void SkillAction::V_CalcAttackPos()
{
    // Each step feeds the next and may draw from the battle's generator, so changing the order
    // would break lockstep.
    targetPos_ = FindTargetPos();
    affectPos_ = FindAffectPos(targetPos_);
    affectObj_ = FindAffectTarget(affectPos_);
    hurtPos_.clear();
    for (const MapNode& node : affectPos_) {
        if (node.isSkillUseable) {
            hurtPos_.push_back(node.position.ToVector2());
        }
    }
    // A use aimed at cells keeps its units in affectObj_ for the effect and the damage logic, but
    // its hurtList_ stays empty.
    if ((skillData_->AffectTarget & TARGET_TYPE::SPACE) != 0) {
        hurtList_.clear();
    } else {
        hurtList_ = affectObj_;
    }
}

Task SkillAction::Action()
{
    Task effect = V_ProcessEffect();
    co_yield std::move(effect);
    Task logic = ProcessDamageLogic();
    co_yield std::move(logic);
}

Task SkillAction::V_ProcessEffect()
{
    const int effect = skillData_->SkillEffect;
    // The data is gathered once, before the wait, and serves both effect phases. With an effect
    // number below 1, Play gets a null pointer.
    const std::shared_ptr<SkillPrepareData> prepared = effect >= 1 ? GetPrepareData() : nullptr;
    SkillFx::Play(effect, SkillFx::Start, prepared);
    Task wait = WaitForSkillAnimComplete();
    co_yield std::move(wait);
    SkillFx::Play(effect, SkillFx::Hit, prepared);
}

std::shared_ptr<SkillPrepareData> SkillAction::GetPrepareData() const
{
    const CharObject& caster = *actor();
    auto data = std::make_shared<SkillPrepareData>();
    data->ownPlayerID = caster.ownPlayerID();
    data->ownTeamID = caster.ownTeamID();
    data->caster = SkillFxUtility::GetHardPoints(caster);
    data->position = Map::MapToWorldPoint(targetPos_, 1);
    data->positions = SkillFxUtility::GetPositions(affectPos_);
    data->targets = SkillFxUtility::GetTargets(affectObj_);
    for (const MapNode& node : affectPos_) {
        if (node.isSkillUseable) {
            data->hurtPositions.push_back(Map::MapToWorldPoint(node.position, 1));
        }
    }
    data->direction = SkillFxUtility::GetDirection(data->caster.position, data->position);
    data->audioPlayer = &CharObject::PlaySoundFx;
    data->audioPlayer1 = &CharObject::PlaySoundFx;
    return data;
}

Task SkillAction::WaitForSkillAnimComplete()
{
    float wait = skillData_->HitTime;
    CharObject& caster = *actor();
    // Computer minions strike three times as fast, so their turns keep pace.
    const float speed = hurtType_ == AttackType::Attack && caster.isNomalUnit() && caster.isAIControl ? 3.0f : 1.0f;
    if (skillData_->Action != 0) {
        // The model only shows the use; the wait below decides when it lands.
        caster.SetRotate(MapVector(targetPos_.x - caster.chessPosition.x, targetPos_.y - caster.chessPosition.y));
        caster.SetAnim(skillData_->Action, false, speed, false);
        // A use with an animation but no hit time still waits 0.3; one with neither waits 0.
        if (skillData_->HitTime == 0.0f) {
            wait = 0.3f;
        }
    }
    // The wait shrinks with the animation speed: a HitTime of 0.6 becomes 0.2 at speed 3.
    WaitForBattleTime frames(wait / speed);
    co_yield std::move(frames);
}

// Hands the results of V_Start to a fresh logic object. The local pointer keeps that object alive
// in the coroutine frame until its task ends, and the setters must all run before ProcessLogic.
Task SkillAction::ProcessDamageLogic()
{
    std::shared_ptr<DamageLogicBase> logic = GetDamageLogic(skillData_->DamageLogic, actor());
    logic->executor = executor;
    logic->SetSkillData(skillData_);
    logic->SetTrigTarget(trigTarget_);
    logic->SetShiftTarget(shiftTarget_);
    logic->SetTargetPos(targetPos_);
    logic->SetReservedShiftSkill(reservedShiftSkill_);
    logic->SetRecordID(recordID);
    logic->SetHurtType(hurtType_);
    logic->SetUnitSkills(slot ? slot->unitSkills : nullptr);
    // Only usable cells go to the logic, while the unit list goes in whole.
    std::vector<MapNode> hitCells;
    for (const MapNode& node : affectPos_) {
        if (node.isSkillUseable) {
            hitCells.push_back(node);
        }
    }
    Task process = logic->ProcessLogic(std::move(hitCells), affectObj_);
    co_yield std::move(process);
}

Task SkillAction::ProcessDamageLogicToEnd()
{
    // The logic hangs its waits on the use's node, behind the running use;
    // a node of its own lets this use wait for them here instead.
    const QxCoroutine useNode = executor;
    executor = useNode.NewParalleledTask();
    const QxCoroutine logicNode = executor;
    Task process = ProcessDamageLogic();
    co_yield std::move(process);
    // ProcessDamageLogic reads executor while it runs, so the use's own node is put back only once
    // that task has ended.
    executor = useNode;
    QxWaitForCoroutine chains(logicNode);
    co_yield std::move(chains);
}

void SkillAction::V_Complete()
{
    // The reset comes last because SkillRecord still reads hurtList_.
    V_OnSkillComplete();
    SkillRecord();
    if (indexInChar >= 0 && slot) {
        slot->lastTargetPos = slot->curTargetPos;
        slot->lastCasterPos = slot->curCasterPos;
    }
    ResetAction();
}

void SkillAction::V_OnSkillComplete()
{
    if (indexInChar < 0 || !slot || !slot->unitSkills || !slot->skillData()) {
        return;
    }
    // A row without ChangeSkill entries passes -1. Otherwise the next step is requested, so a slot
    // at step 0 asks for 1; no upper bound is checked here, so ChangeOwnSkill receives the number
    // even past the last entry.
    if (slot->skillData()->ChangeSkill.empty()) {
        slot->unitSkills->ChangeOwnSkill(indexInChar, -1, false, false);
    } else {
        slot->unitSkills->ChangeOwnSkill(indexInChar, slot->changeSkill() + 1, true, true);
    }
}

void SkillAction::SkillRecord()
{
    static constexpr RecordType bySlot[] = {RecordType::Max,    RecordType::Skill1,  RecordType::Skill2,
                                            RecordType::Skill3, RecordType::SSkill1, RecordType::SSkill2};
    // Index 4 counts as SSkill1. Normal attacks (0) and uses outside a slot (-1) count nothing
    // here, so the first table entry is just a filler. Widen the bound and the table together.
    if (indexInChar >= 1 && indexInChar <= 5) {
        actor()->AddRecordData(bySlot[indexInChar], 1);
    }
    // The healing potion counts who drank it.
    if (skillData_->id == 50046) {
        for (CharObject* unit : hurtList_) {
            unit->AddRecordData(RecordType::HealPotion, 1);
        }
    }
}

} // namespace game
