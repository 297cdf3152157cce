/*
 * Runs the part of a skill use that is common to the damage logics and gives derived classes a
 * hook per cell and per unit. Each hook may return a chain; follow-up skills are queued behind it,
 * and WaitFor makes the use's node wait for the end result. ProcessLogic itself never suspends, so
 * delayed work outlives it and is held only through these waits.
 */
#include "rules/skills/DamageLogicBase.h"

#include "rules/board/CharObject.h"
#include "rules/board/WaitAction.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "core/QxWaitForCoroutine.h"
#include "design/GameDefTypes.h"
#include "design/SkillDataPacket.h"

namespace game {

void DamageLogicBase::WaitFor(const Chain& chain)
{
    if (chain) {
        executor.AddOrderedTask(std::make_shared<QxWaitForCoroutine>(*chain));
    }
}

DamageLogicBase::Chain DamageLogicBase::ChainShiftSkills(Chain chain, MapVector pos, CharObject* shiftTarget)
{
    if (skillData_->IsSkillType(SkillGameData::FLAG_MULTISTEPS_NEW)) {
        return chain;
    }
    const auto& shifts = skillData_->ShiftSkill;
    // The index is clamped first because a negative one would become a huge size_t. With a start
    // of 1 and skills {5, 0, 7}, only 7 is chained. Each skill goes behind the one before it.
    for (std::size_t i = static_cast<std::size_t>(std::max(reservedShiftSkill_, 0)); i < shifts.size(); ++i) {
        if (shifts[i] > 0) {
            chain = DoShiftSkill(chain, shifts[i], pos, shiftTarget, trigTarget_);
        }
    }
    return chain;
}

Task DamageLogicBase::ProcessLogic(std::vector<MapNode> posList, std::vector<CharObject*> targets)
{
    // Follow-up skills run once per cell, without a target, when the row affects spaces; otherwise
    // once per unit, at the skill's target cell.
    const bool isSpace = (skillData_->AffectTarget & TARGET_TYPE::SPACE) != 0;
    for (const MapNode& node : posList) {
        Chain chain = ProcessLogicPos(node);
        if (isSpace) {
            chain = ChainShiftSkills(chain, node.position, nullptr);
        }
        WaitFor(chain);
    }
    for (CharObject* target : targets) {
        Chain chain = ProcessLogicTarget(target);
        // The condition buff is removed after the hook, so the logic can still read it.
        if (skillData_->AffectCondition == 3) {
            target->RemoveBuff(skillData_->AffectArg1, skillData_->AffectArg2);
        }
        target->AddAttackTime(skillData_->AttackTimes);
        target->AddMoveSpeed(skillData_->Speed);
        target->AddMoney(skillData_->Dollor, true);
        target->AddMana(skillData_->Mp);
        if (!isSpace) {
            chain = ChainShiftSkills(chain, targetPos_, target);
        }
        WaitFor(chain);
        // WaitFor only registers the wait, so these buffs are added without waiting for the chain
        // to finish.
        for (int buffID : skillData_->Buff) {
            if (buffID > 0) {
                target->AddBuff(buffID, self_);
            }
        }
    }
    co_return;
}

DamageLogicBase::Chain DamageLogicBase::DoShiftSkill(const Chain& chain, int skillID, MapVector pos,
                                                     CharObject* shiftTarget, CharObject* trigTarget)
{
    SkillSlot* slot = unitSkills_ ? unitSkills_->GetSkillState(skillID) : nullptr;
    // Returning the incoming chain keeps earlier work waited for, and lets the next skill queue
    // behind it.
    if (!slot || !slot->CanUseSkill()) {
        return chain;
    }
    std::shared_ptr<SkillAction> action = slot->GetAction(hurtType_);
    if (!action) {
        return chain;
    }
    action->SetPos(pos);
    action->SetShiftTarget(shiftTarget);
    action->SetTriggerTarget(trigTarget);
    action->recordID = recordID_;
    self_->AddChainAction(chain ? *chain : QxCoroutine{}, action);
    return action->executor;
}

float DamageLogicBase::DistanceDelay(const CharObject& target) const
{
    // Grows with distance: a factor of 0.1 and a distance of 3 give 0.3, and a unit on the target
    // cell gets no delay.
    return skillData_->DistanceDelay * static_cast<float>(MapVector::MoveDistance(target.chessPosition, targetPos_));
}

DamageLogicBase::Chain DamageLogicBase::DelayedChain(CharObject* target, const std::shared_ptr<WyObjectAction>& action,
                                                     RecordSharing sharing)
{
    auto wait = std::make_shared<WaitAction>(target, DistanceDelay(*target));
    wait->recordID = recordID_;
    self_->AddChainAction(QxCoroutine{}, wait);
    // The action shares the wait's node, so it must get that executor before Start, and the one
    // returned node covers both the delay and the action.
    action->executor = wait->executor;
    if (sharing == RecordSharing::Share) {
        action->recordID = recordID_;
    }
    wait->executor.AddOrderedTask(action->Start());
    return wait->executor;
}

} // namespace game
