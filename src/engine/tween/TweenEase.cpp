/*
 * Evaluates progress through the stored function when there is one, else by the numbered kind, so
 * a curve takes precedence.
 */
#include "engine/tween/TweenEase.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

TweenEase TweenEase::FromCurve(const AnimationCurve& curve) {
    return TweenEase([curve](float progress) { return curve.Evaluate(progress); });
}

float TweenEase::Evaluate(float progress) const {
    if (curve_) return curve_(progress);
    return Ease::Evaluate(kind_, progress);
}

} // namespace engine
