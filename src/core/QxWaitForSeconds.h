#pragma once

#include "core/Routine.h"

namespace game {

// Waits on game time (scaled; it stands still while the time scale is 0). The
// clock starts at construction: the wait ends in the first frame whose game
// time has reached construction time + max(seconds, 0.01), so even a zero or
// negative wait lasts until a later frame.
class QxWaitForSeconds final : public Routine {
public:
    explicit QxWaitForSeconds(float seconds);
    bool Step() override;

private:
    // Game time is kept in double precision: a float would lose the 0.01 s
    // minimum after a few days of play.
    double _expireTime;
};

} // namespace game
