/*
 * Starts the tweens that show a move on the unit's model root. Each function does nothing without
 * a root. Tweens on different axes or on the scale can run together, which is how a leap is put
 * together from flight, height and size.
 */
#include "rules/skills/MoveTweens.h"

#include "rules/board/CharObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void MoveTweens::CompleteAll(CharObject& unit)
{
    if (engine::Transform* root = unit.root()) {
        // Completing matters: a scale stopped half way would be the starting size of the next
        // ScaleThereAndBack, and the model would return to that size.
        engine::TweenManager::Default().KillTarget(root, true);
    }
}

void MoveTweens::MoveTo(CharObject& unit, glm::vec3 world, float seconds, int ease)
{
    if (engine::Transform* root = unit.root()) {
        engine::ObjectTweens::LocalMove(*root, world, seconds)->SetEase(engine::TweenEase(ease));
    }
}

void MoveTweens::MoveAcross(CharObject& unit, glm::vec3 world, float seconds, int xEase, int zEase)
{
    if (engine::Transform* root = unit.root()) {
        engine::ObjectTweens::LocalMoveAxis(*root, 0, world.x, seconds)->SetEase(engine::TweenEase(xEase));
        engine::ObjectTweens::LocalMoveAxis(*root, 2, world.z, seconds)->SetEase(engine::TweenEase(zEase));
    }
}

void MoveTweens::LeapAcross(CharObject& unit, glm::vec3 world, float seconds, bool lowerRow)
{
    const int outQuart = engine::Ease::OutQuart;
    const int fallback = engine::Ease::Unset;
    // Two different eases bend the flight into a curve; with the same ease on both axes it would
    // be a straight line.
    MoveAcross(unit, world, seconds, lowerRow ? outQuart : fallback, lowerRow ? fallback : outQuart);
}

void MoveTweens::RiseAndFall(CharObject& unit, float height, float seconds, int ease)
{
    if (engine::Transform* root = unit.root()) {
        auto rise = engine::ObjectTweens::LocalMoveAxis(*root, 1, height, seconds);
        // Relative to the current height: a model at 0.2 raised by 1 peaks at 1.2.
        rise->SetRelative();
        rise->SetEase(engine::TweenEase(ease)).SetLoops(2, engine::LoopType::Yoyo);
    }
}

void MoveTweens::ScaleThereAndBack(CharObject& unit, float factor, float seconds, int ease)
{
    if (engine::Transform* root = unit.root()) {
        engine::ObjectTweens::Scale(*root, glm::vec3(factor), seconds)
            ->SetEase(engine::TweenEase(ease))
            .SetLoops(2, engine::LoopType::Yoyo);
    }
}

} // namespace game
