#pragma once

#include "rules/board/WyObjectAction.h"

namespace game {

// One heal: its actor regains the points, up to its maximum.
class HealAction : public WyObjectAction {
public:
    explicit HealAction(CharObject* obj) { SetActor(obj); }

    void SetHeal(int healPoint) { healPoint_ = healPoint; }
    int HealPoint() const { return healPoint_; }
    // What the heal restored once it ran.
    int Healed() const { return healed_; }

protected:
    Task Action() override;

private:
    int healPoint_ = 0;
    int healed_ = 0;
};

} // namespace game
