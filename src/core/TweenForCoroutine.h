#pragma once

#include "core/Task.h"

#include <glm/vec3.hpp>

#include <functional>

namespace engine {
class Transform;
}

namespace game {

// Timed animations of values as routines for the task scheduler, so that a
// screen writes "fade in, then move, then go on" as one task and combines
// tweens with the executor's operators. Nothing happens until the routine is
// yielded or added to a node. Times are seconds of game time; `ease` is one of
// the numbered ease kinds (engine::Ease).
//
// A tween ends by running out of time (the end value applied exactly, then
// onDone), by its action asking to stop (no end value, onDone), or by its node
// being aborted or cleared (neither).
class TweenForCoroutine {
public:
    // Applies the value for an eased fraction; false stops the tween at once.
    using Action = std::function<bool(float normalizedTime)>;
    using Setter = std::function<void(float value)>;
    using Callback = std::function<void()>;

    // After `delay`, drives setter(begin + (end - begin) * f), f the eased
    // fraction limited to 0..1. Without a setter the tween only takes its time.
    static Task To(Setter setter, float begin, float end, float duration, float delay, int ease, Callback onDone);

    // After `delay`, moves the local position from where it is then to `dst`.
    // The tween stops (onDone, nothing applied) once the object is destroyed.
    static Task DOLocalMove(engine::Transform* transform, glm::vec3 dst, float duration, float delay, int ease,
                            Callback onDone);
    // One coordinate; the other two keep whatever values they have at each step,
    // so other movers may change them meanwhile.
    static Task DOLocalMoveX(engine::Transform* transform, float dst, float duration, float delay, int ease,
                             Callback onDone);
    static Task DOLocalMoveY(engine::Transform* transform, float dst, float duration, float delay, int ease,
                             Callback onDone);
    static Task DOLocalMoveZ(engine::Transform* transform, float dst, float duration, float delay, int ease,
                             Callback onDone);

    // Waits `seconds` (no wait when not above 0), then calls the action.
    static Task WaitAndDo(float seconds, Callback action);
    // Waits frame by frame while the condition returns true (tested first in
    // the routine's first step), then calls the action.
    static Task WaitAndDo(std::function<bool()> condition, Callback action);

    // The driver of the forms above: from its first step until the game time is
    // past start + duration, calls the action with the eased fraction once per
    // frame; then, unless the action stopped it, once more with exactly 1.
    static Task Updator(Action action, float duration, int ease, Callback onDone);

private:
    static Task MoveAxis(engine::Transform* transform, int axis, float dst, float duration, float delay, int ease,
                         Callback onDone);
};

} // namespace game
