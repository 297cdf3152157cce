#pragma once

#include "rules/board/WyObjectAction.h"

namespace game {

// A battle action that only waits, on its unit's action queue, for a number
// of seconds of battle time.
class WaitAction : public WyObjectAction {
public:
    WaitAction(CharObject* obj, float seconds) : seconds_(seconds) { SetActor(obj); }

protected:
    Task Action() override;

private:
    float seconds_;
};

} // namespace game
