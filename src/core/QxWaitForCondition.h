#pragma once

#include "core/Routine.h"

#include <functional>

namespace game {

// Waits until a condition holds or a time-out of game time (at least 0.01 s)
// has passed. The condition is tested first in every step, also in the step in
// which the time runs out. Afterwards QxCoroutine::GetResult<bool> on the wait
// tells which: true when the condition was met, false on time-out.
class QxWaitForCondition final : public Routine {
public:
    QxWaitForCondition(std::function<bool()> condition, float seconds);
    bool Step() override;

private:
    double _expireTime;
    std::function<bool()> _condition;
};

} // namespace game
