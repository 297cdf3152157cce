#pragma once

#include "rules/skills/SkillAction.h"

namespace game {

// Lays a trap unit. Every move of another unit makes every armed trap of the
// slot look for units in its area; a trap that finds any strikes them, dies
// and pulls one of them (a hero when there is one) onto its cell.
//
// A trap strikes with the hit worked out when it was laid: the use's own hit
// is reset when the use completes, long before a trap fires, and stats at
// the time of laying are the same on every client.
class Skill_2211 : public SkillAction {
public:
    using TrapList = std::vector<CharObject*>;

    explicit Skill_2211(CharObject* owner) : SkillAction(owner), magicBox_(std::make_shared<TrapList>()) {}
    std::shared_ptr<SkillAction> Clone() const override { return std::make_shared<Skill_2211>(*this); }

    // The armed traps laid by the uses of this slot's prototype.
    const TrapList& MagicBox() const { return *magicBox_; }

protected:
    Task Action() override;

private:
    enum Handler { CharPassHandler, DestroyHandler, TurnEndHandler };

    void CharPass(CharObject* mover, MapVector from);
    void ActiveTrap(CharObject* trap, const std::vector<CharObject*>& units);
    std::vector<CharObject*> UnitsAround(const CharObject& trap) const;
    void ObjDestory(CharObject* killer);
    void OnTurnEnd();

    std::shared_ptr<TrapList> magicBox_;
    CharObject* tempObj_ = nullptr;
    int monsterID_ = 0;
    int maxlife_ = 0;
    int life_ = 0;
    DamageGroup trapDamage_;
};

} // namespace game
