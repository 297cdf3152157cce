#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Dashes to the target cell striking its hit list and leaves a mark on the
// cell it left. The slot turns into its first change skill, whose use brings
// the caster back onto the mark; the mark's end turns the slot back.
class Skill_2231 : public SkillAction {
public:
    explicit Skill_2231(CharObject* owner) : SkillAction(owner) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2231>(*this); }

protected:
    Task Action() override;
    void V_OnSkillComplete() override;

private:
    enum Handler { DisplaceHandler, StandHandler, TurnEndHandler, DestroyHandler };

    void DisplaceBack(int skillID);
    void CharStand(CharObject* other);
    void OnTurnEnd();
    void ObjDestory(CharObject* killer);
    void TurnSlotBack(bool renew);

    CharObject* mark_ = nullptr;
    int monsterID_ = 0;
    int maxlife_ = 0;
    int life_ = 0;
    // The slot and its unit's skills, kept past the use for the handlers.
    int slotIndex_ = -1;
    int returnSkillID_ = 0;
};

} // namespace game
