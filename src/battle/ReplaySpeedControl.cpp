/*
 * Maps each replay speed to a pause and a time scale, and applies both to the battle queue and the
 * engine. Only Slow changes the time scale.
 */
#include "battle/ReplaySpeedControl.h"

#include "battle/NetBattleQueue.h"
#include "engine/core/Time.h"

namespace game {

ReplayPace ReplaySpeedControl::PaceOf(ReplaySpeed speed)
{
    switch (speed) {
    case ReplaySpeed::Double:
        return {0.05f, 1.0f};
    case ReplaySpeed::Slow:
        return {2.0f, 0.5f};
    case ReplaySpeed::Normal:
        break;
    }
    // Normal ends up here, as would a value outside the enum.
    return {NetBattleQueue::DefaultActionSpace, 1.0f};
}

ReplaySpeed ReplaySpeedControl::Next(ReplaySpeed speed)
{
    switch (speed) {
    case ReplaySpeed::Normal:
        return ReplaySpeed::Double;
    case ReplaySpeed::Double:
        return ReplaySpeed::Slow;
    case ReplaySpeed::Slow:
        break;
    }
    return ReplaySpeed::Normal;
}

void ReplaySpeedControl::Apply(ReplaySpeed speed)
{
    const ReplayPace pace = PaceOf(speed);
    NetBattleQueue::SetActionSpace(pace.actionSpace);
    // Set for every speed, so that going from Slow to Normal brings the scale back to 1.
    engine::Time::SetTimeScale(pace.timeScale);
}

} // namespace game
