/*
 * Fires its callback through the tween's step completion, once per loop of `delay`.
 */
#include "engine/tween/DelayedCall.h"

namespace engine {

DelayedCall::DelayedCall(float delay, Callback callback, bool repeat) : Tween(delay) {
    SetEase(TweenEase::Linear);
    SetLoops(repeat ? -1 : 1);
    OnStepComplete(std::move(callback));
}

} // namespace engine
