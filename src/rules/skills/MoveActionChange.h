#pragma once

#include "rules/skills/MoveAction.h"

namespace game {

// A swap: the unit and its target exchange cells. While both fly, neither
// occupies a board cell.
class MoveActionChange : public MoveAction {
public:
    static constexpr float SwapTime = 0.56f;

    explicit MoveActionChange(CharObject* unit);

    void SetTarget(CharObject* target) { target_ = target; }

protected:
    Task MoveAnim() override;

private:
    CharObject* target_ = nullptr;
};

} // namespace game
