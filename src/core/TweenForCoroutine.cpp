/*
 * Builds tweens and delayed calls as coroutines. The move and value tweens wait out their delay,
 * wrap the change in an action that takes a fraction, and yield an Updator task that drives it by
 * game time. The action's result tells Updator whether to go on, which is how a move ends once its
 * transform is gone. The completion callback is handed down to Updator and runs last.
 */
#include "core/TweenForCoroutine.h"

#include "core/QxWaitForSeconds.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// The tweening evaluation the tasks use: no overshoot, amplitude 0, period 1.
constexpr float TaskOvershootOrAmplitude = 0.0f;
constexpr float TaskPeriod = 1.0f;

// Holds curves that leave the 0 to 1 range at the end values, so a fraction of 1.1 acts as 1.
float Limited(float fraction) { return std::clamp(fraction, 0.0f, 1.0f); }

} // namespace

// The action gets the eased fraction and returns false to stop early. A negative duration skips
// the loop and goes straight to the end value.
Task TweenForCoroutine::Updator(Action action, float duration, int ease, Callback onDone) {
    const double startTime = engine::Time::GameTime();
    const double endTime = startTime + static_cast<double>(duration);
    bool keepworking = true;
    while (engine::Time::GameTime() <= endTime) {
        // Subtracts in double and narrows only the small difference, which keeps short steps
        // precise when the game time is large.
        const auto elapsed = static_cast<float>(engine::Time::GameTime() - startTime);
        const float fraction = engine::Ease::Evaluate(ease, elapsed, duration, TaskOvershootOrAmplitude, TaskPeriod);
        keepworking = action ? action(fraction) : true;
        if (!keepworking) break;
        co_yield nullptr;
    }
    // The end value always lands exactly, whatever the curve gave last.
    if (keepworking && action) action(1.0f);
    // Runs after an early stop too, so it does not prove that the end value was reached.
    if (onDone) onDone();
}

Task TweenForCoroutine::To(Setter setter, float begin, float end, float duration, float delay, int ease,
                           Callback onDone) {
    if (delay > 0.0f) co_yield QxWaitForSeconds(delay);
    // Maps the fraction onto the range: from 10 to 20, a fraction of 0.25 sets 12.5.
    Action apply = [setter = std::move(setter), begin, end](float fraction) {
        if (setter) setter(begin + (end - begin) * Limited(fraction));
        return true;
    };
    co_yield Updator(std::move(apply), duration, ease, std::move(onDone));
}

Task TweenForCoroutine::DOLocalMove(engine::Transform* transform, glm::vec3 dst, float duration, float delay,
                                    int ease, Callback onDone) {
    // The transform may be destroyed during the delay or the move, so later steps go through this
    // reference and not the raw pointer.
    engine::Ref<engine::Transform> target(transform);
    if (delay > 0.0f) co_yield QxWaitForSeconds(delay);
    // Read after the delay, so the move starts from wherever the object is by then. The zero for a
    // dead target is never applied.
    const glm::vec3 start = target.IsAlive() ? target->LocalPosition() : glm::vec3(0.0f);
    Action apply = [target, start, dst](float fraction) {
        if (!target.IsAlive()) return false;
        target->SetLocalPosition(start + (dst - start) * Limited(fraction));
        return true;
    };
    co_yield Updator(std::move(apply), duration, ease, std::move(onDone));
}

// The axis indexes the vector and must be 0, 1 or 2.
Task TweenForCoroutine::MoveAxis(engine::Transform* transform, int axis, float dst, float duration, float delay,
                                 int ease, Callback onDone) {
    engine::Ref<engine::Transform> target(transform);
    if (delay > 0.0f) co_yield QxWaitForSeconds(delay);
    const float start = target.IsAlive() ? target->LocalPosition()[axis] : 0.0f;
    Action apply = [target, axis, start, dst](float fraction) {
        if (!target.IsAlive()) return false;
        // Reads the position afresh at each step and replaces one component, so tweens on
        // different axes can run together.
        glm::vec3 position = target->LocalPosition();
        position[axis] = start + (dst - start) * Limited(fraction);
        target->SetLocalPosition(position);
        return true;
    };
    co_yield Updator(std::move(apply), duration, ease, std::move(onDone));
}

Task TweenForCoroutine::DOLocalMoveX(engine::Transform* transform, float dst, float duration, float delay, int ease,
                                     Callback onDone) {
    return MoveAxis(transform, 0, dst, duration, delay, ease, std::move(onDone));
}

Task TweenForCoroutine::DOLocalMoveY(engine::Transform* transform, float dst, float duration, float delay, int ease,
                                     Callback onDone) {
    return MoveAxis(transform, 1, dst, duration, delay, ease, std::move(onDone));
}

Task TweenForCoroutine::DOLocalMoveZ(engine::Transform* transform, float dst, float duration, float delay, int ease,
                                     Callback onDone) {
    return MoveAxis(transform, 2, dst, duration, delay, ease, std::move(onDone));
}

Task TweenForCoroutine::WaitAndDo(float seconds, Callback action) {
    if (seconds > 0.0f) co_yield QxWaitForSeconds(seconds);
    if (action) action();
}

// Waits while the condition returns true, not until it does. An empty condition runs the action
// without waiting.
Task TweenForCoroutine::WaitAndDo(std::function<bool()> condition, Callback action) {
    while (condition && condition()) co_yield nullptr;
    if (action) action();
}

} // namespace game
