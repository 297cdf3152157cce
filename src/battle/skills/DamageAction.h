#pragma once

#include "battle/board/DamageGroup.h"
#include "battle/board/WyObjectAction.h"

namespace game {

// One hit of a skill use: its actor, the attacker, deals the group to the
// target when the action runs.
class DamageAction : public WyObjectAction {
public:
    explicit DamageAction(CharObject* attacker) { SetActor(attacker); }

    void SetTarget(CharObject* target) { target_ = target; }
    void SetDamage(const DamageGroup& damage) { damage_ = damage; }
    CharObject* Target() const { return target_; }
    const DamageGroup& Damage() const { return damage_; }

protected:
    Task Action() override;

private:
    CharObject* target_ = nullptr;
    DamageGroup damage_;
};

} // namespace game
