#include "engine/tween/TweenEase.h"

#include "engine/anim/AnimationCurve.h"

#if __has_include("engine/tween/Ease.h")
#include "engine/tween/Ease.h"
#define TACTICS_HAVE_EASE_TABLE 1
#endif

namespace engine {

TweenEase TweenEase::FromCurve(const AnimationCurve& curve) {
    return TweenEase([curve](float progress) { return curve.Evaluate(progress); });
}

float TweenEase::Evaluate(float progress) const {
    if (curve_) return curve_(progress);
#if TACTICS_HAVE_EASE_TABLE
    return Ease::Evaluate(kind_, progress);
#else
    // Until the numbered ease table is linked in, the kinds the kit itself
    // names are computed here.
    switch (kind_) {
    case OutCubic: {
        const float u = progress - 1.0f;
        return u * u * u + 1.0f;
    }
    case Linear:
        return progress;
    default:
        return -progress * (progress - 2.0f);
    }
#endif
}

} // namespace engine
