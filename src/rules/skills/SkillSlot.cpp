/*
 * Tracks one skill of a unit through its use in battle. Reload picks the row in force and builds
 * the prototype, GetAction copies it for a use, CanUseSkill tests the conditions and
 * DeductSkillCost pays. The turn calls then run the cooldown: the end of a turn with uses sets it,
 * and each later start lowers it by one.
 */
#include "rules/skills/SkillSlot.h"

#include <algorithm>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleScreenServices.h"
#include "rules/board/CharObject.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillLogicRegistry.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/SkillDataPacket.h"

namespace game {

SkillSlot::SkillSlot(int id, CharObject* owner) : owner_(owner), orgSkillID_(id) {}

const SkillGameData* SkillSlot::RefskillData() const
{
    const SkillGameData* row = skillData_;
    // A loop of references would never end; the table reports loops when it
    // loads, so stop after as many steps as there could be distinct rows.
    for (int guard = 0; row && row->RefFireRange >= 1 && guard < 64; ++guard) {
        const SkillGameData* next = GameData::Instance().GetSkillData(row->RefFireRange);
        if (!next) {
            break;
        }
        row = next;
    }
    return row;
}

std::string SkillSlot::SkillName() const
{
    return skillData_ ? skillData_->Name : std::string();
}

std::string SkillSlot::GetTip() const
{
    return skillData_ ? skillData_->Tip : std::string();
}

// Applies the weapon's replacement first and the combo's change second, because the change index
// refers to the list of the replaced row. When a lookup fails, the slot keeps the skill it had,
// and the result says whether there was one.
bool SkillSlot::Reload()
{
    int id = orgSkillID_;
    // The normal attack and the slots kept by id are never replaced.
    if (indexInChar >= 1) {
        id = owner_->ReplaceWeaponSkill(indexInChar, id);
    }
    const SkillGameData* row = GameData::Instance().GetSkillData(id);
    if (!row) {
        return skillData_ != nullptr;
    }
    if (changeSkill_ >= 0) {
        if (changeSkill_ >= static_cast<int>(row->ChangeSkill.size())) {
            Log::Error("skill_{0}'s change skill data is NULL!!!", id);
            return skillData_ != nullptr;
        }
        id = row->ChangeSkill[static_cast<std::size_t>(changeSkill_)];
        row = GameData::Instance().GetSkillData(id);
        if (!row) {
            return skillData_ != nullptr;
        }
    }
    // An unchanged id keeps the present prototype, along with anything set on it since it was
    // built.
    if (id == skillID_) {
        return true;
    }
    skillID_ = id;
    skillData_ = row;
    // Null when no class is registered for the row's logic; the slot then has a row, and Reload
    // succeeds, but GetAction gives null.
    actionData_ = SkillLogicRegistry::Create(row->SkillLogic, owner_);
    if (actionData_) {
        actionData_->indexInChar = indexInChar;
        actionData_->slot = this;
        actionData_->SetSkillData(row);
        actionData_->SetHurtType(indexInChar == 0 ? AttackType::Attack : AttackType::Skill);
    }
    return true;
}

std::shared_ptr<SkillAction> SkillSlot::GetAction() const
{
    return actionData_ ? actionData_->Clone() : nullptr;
}

std::shared_ptr<SkillAction> SkillSlot::GetAction(AttackType type) const
{
    std::shared_ptr<SkillAction> action = GetAction();
    if (action) {
        // Changes the copy alone; the prototype keeps the type that Reload gave it.
        action->SetHurtType(type);
    }
    return action;
}

bool SkillSlot::CanUseSkill() const
{
    // The row is tested here, before the checks below read from it.
    if (cooldownTurns_ >= 1 || !skillData_) {
        return false;
    }
    if (owner_->Mana() < skillData_->NeedMp) {
        return false;
    }
    // Slots kept by id answer to cooldown and mana alone; death, status effects and whose turn it
    // is do not matter to them.
    if (indexInChar < 0) {
        return true;
    }
    if (owner_->isDead() || owner_->isSoul()) {
        return false;
    }
    if (skillData_->IsSkillType(SkillGameData::FLAG_NEED_MOVE) && owner_->IsMagicNoMove()) {
        return false;
    }
    if (indexInChar >= 1) {
        if (owner_->IsMagicNoSkill()) {
            return false;
        }
        const bool ownTurn = owner_->ownTeamID() == BattleGlobal::Instance().CurTeamID();
        // 1 allows use only in the own team's turn, 2 only outside it, and other values at either
        // time.
        switch (skillData_->Release) {
        case 1:
            return ownTurn;
        case 2:
            return !ownTurn;
        default:
            return true;
        }
    }
    if (owner_->IsMagicNoAttack()) {
        return false;
    }
    if (skillData_->IsSkillType(SkillGameData::FLAG_NORMALATTACK)) {
        return !owner_->isActionAttacked();
    }
    return true;
}

// Checks neither mana nor cooldown itself, so CanUseSkill has to be asked beforehand.
void SkillSlot::DeductSkillCost()
{
    if (!skillData_) {
        Log::Error("skill slot {0} of {1} has no skill to pay for", indexInChar, owner_->ToString());
        return;
    }
    ++usedTimes_;
    // With MaxUse 2 and ColdDown 3, the first use leaves the skill open and the second locks it
    // for 3. A MaxUse of 0 sets no limit within the turn.
    if (skillData_->MaxUse > 0 && usedTimes_ >= skillData_->MaxUse) {
        // At least one turn, so a skill used up stays locked for the rest of
        // this turn even with no cooldown of its own.
        cooldownTurns_ = std::max(skillData_->ColdDown, 1);
    }
    if (skillData_->NeedMp > 0) {
        owner_->AddMana(-skillData_->NeedMp);
    }
    if (skillData_->IsSkillType(SkillGameData::FLAG_NORMALATTACK)) {
        owner_->AddAttackTime(-1);
    }
    if (skillData_->IsSkillType(SkillGameData::FLAG_DISPLACE)) {
        owner_->SetIsActionMoved(true);
        return;
    }
    // One displacing step among the linked skills spends the unit's move now, before that step is
    // played.
    if (skillData_->IsSkillType(SkillGameData::FLAG_MULTISTEPS_NEW)) {
        for (int stepID : skillData_->ShiftSkill) {
            const SkillGameData* step = GameData::Instance().GetSkillData(stepID);
            if (step && step->IsSkillType(SkillGameData::FLAG_DISPLACE)) {
                owner_->SetIsActionMoved(true);
            }
        }
    }
}

void SkillSlot::SetChangeSkillInfo(int changeIndex, bool autoTurnedBack)
{
    // Only stored here; the skill in force changes at the next Reload.
    changeSkill_ = changeIndex;
    isAutoTurnedBack_ = autoTurnedBack;
}

void SkillSlot::ResetChangeSkill()
{
    changeSkill_ = -1;
    isAutoTurnedBack_ = false;
}

void SkillSlot::MarkPanelsDirty()
{
    if (BattleScreenServices* screens = BattleScreenServices::Instance()) {
        screens->MarkPanelDirty("Panel_battle_main");
        screens->MarkPanelDirty("Panel_battle_info");
    }
}

void SkillSlot::ClearUsedTimes()
{
    usedTimes_ = 0;
    MarkPanelsDirty();
}

void SkillSlot::ClearCD()
{
    cooldownTurns_ = 0;
    MarkPanelsDirty();
}

void SkillSlot::CutCooldown(int turns)
{
    // A cooldown of 3 cut by 5 ends at 0.
    cooldownTurns_ = std::max(cooldownTurns_.Plain() - turns, 0);
}

void SkillSlot::OnTurnStart()
{
    if (cooldownTurns_ > 0) {
        --cooldownTurns_;
    }
}

void SkillSlot::OnTurnEnd()
{
    // Only a skill used this turn restarts its cooldown, even if uses were left; others keep
    // counting down. This replaces the lock set while paying, so ColdDown 0 is free again, and
    // ColdDown 2 reaches 0 at the second turn start from here.
    if (usedTimes_ > 0) {
        ClearUsedTimes();
        cooldownTurns_ = skillData_ ? skillData_->ColdDown : 0;
    }
}

} // namespace game
