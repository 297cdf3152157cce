#pragma once

#include "rules/board/DamageGroup.h"
#include "rules/board/WyObjectAction.h"

namespace game {

// One hit as a battle action: the actor deals it to the target, and the
// history record the action carries notes it.
class DamageAction : public WyObjectAction {
public:
    // The argument is the attacker, the action's actor.
    explicit DamageAction(CharObject* attacker) { SetActor(attacker); }
    void SetDamage(DamageGroup damage) { damage_ = std::move(damage); }
    void SetTarget(CharObject* target) { target_ = target; }

protected:
    Task Action() override;

private:
    DamageGroup damage_;
    CharObject* target_ = nullptr;
};

} // namespace game
