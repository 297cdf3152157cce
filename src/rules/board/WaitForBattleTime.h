#pragma once

#include <cmath>

#include "rules/board/BattleTime.h"
#include "core/Routine.h"

namespace game {

// A wait inside a battle action that lasts whole steps of the battle clock:
// ceiling(seconds / step) steps of the board's processor, whatever the frame
// rate.
class WaitForBattleTime final : public Routine {
public:
    explicit WaitForBattleTime(float seconds)
        : remaining_(static_cast<int>(std::ceil(seconds / BattleTime::deltaTime)))
    {
    }
    WaitForBattleTime(WaitForBattleTime&&) = default;

    bool Step() override
    {
        if (remaining_ <= 0) {
            return false;
        }
        --remaining_;
        return true;
    }

private:
    int remaining_;
};

} // namespace game
