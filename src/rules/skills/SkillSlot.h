#pragma once

#include <any>
#include <memory>
#include <string>

#include "rules/board/AttackType.h"
#include "rules/board/MapVector.h"
#include "rules/board/SkillSlotBase.h"
#include "core/PtInt32.h"

namespace game {

class CharObject;
class SkillAction;
class SkillGameData;
class UnitSkills;

// One skill of one unit as the battle sees it: the skill in force (after a
// weapon's replacement and a combo's change), the prototype action every use
// copies, this turn's uses and the team turns it still cools down.
class SkillSlot : public SkillSlotBase {
public:
    SkillSlot(int id, CharObject* owner);

    // The unit's other slots, which some use ranges refer to; null for a
    // slot that stands alone.
    UnitSkills* unitSkills = nullptr;

    MapVector curTargetPos;
    MapVector curCasterPos;

    CharObject* owner() const { return owner_; }
    int orgSkillID() const { return orgSkillID_; }
    int skillID() const override { return skillID_; }
    const SkillGameData* skillData() const override { return skillData_; }
    const std::shared_ptr<SkillAction>& actionData() const { return actionData_; }
    int changeSkill() const { return changeSkill_; }
    bool IsAutoTurnedBack() const { return isAutoTurnedBack_; }
    int usedTimes() const { return usedTimes_; }
    int cooldownTurns() const { return cooldownTurns_; }

    // The row whose fire range and damage the skill uses: RefFireRange
    // followed from the row in force.
    const SkillGameData* RefskillData() const;
    std::string SkillName() const;
    std::string GetTip() const;

    // Resolves the skill in force; the prototype is rebuilt only when the id
    // in force changed. Returns whether the slot has a row.
    bool Reload();
    // A fresh copy of the prototype for one use; null without prototype.
    std::shared_ptr<SkillAction> GetAction() const;
    std::shared_ptr<SkillAction> GetAction(AttackType type) const;

    bool CanUseSkill() const override;
    // Pays for one use: right before the use is queued, once per use.
    void DeductSkillCost();

    void SetChangeSkillInfo(int changeIndex, bool autoTurnedBack);
    void ResetChangeSkill();
    void ClearUsedTimes();
    void ClearCD();
    // Lowers the cooldown by turns, never below 0.
    void CutCooldown(int turns);
    // Called for every team's turn, whoever's turn it is: cooldowns count
    // team turns.
    void OnTurnStart();
    void OnTurnEnd();

private:
    static void MarkPanelsDirty();

    CharObject* owner_;
    int orgSkillID_;
    int skillID_ = 0;
    const SkillGameData* skillData_ = nullptr;
    std::shared_ptr<SkillAction> actionData_;
    int changeSkill_ = -1;
    bool isAutoTurnedBack_ = false;
    PtInt32 usedTimes_;
    PtInt32 cooldownTurns_;
};

} // namespace game
