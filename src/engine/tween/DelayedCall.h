#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// Calls a function after a delay, once or every `delay` seconds until it is
// killed. It is a tween so that ids, kill and complete treat it like any
// other: completing a one-shot call runs it at once.
class DelayedCall final : public Tween {
public:
    DelayedCall(float delay, Callback callback, bool repeat);

protected:
    void Apply(float, int, bool) override {}
};

} // namespace engine
