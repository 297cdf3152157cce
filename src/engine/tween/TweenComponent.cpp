/*
 * Moves a factor between 0 and 1 in the current direction, eases it and hands it to the derived
 * OnUpdate. Update picks the clock, Advance uses up the delay and applies the style, and Sample
 * does the easing.
 */
#include "engine/tween/TweenComponent.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenComponent::OnEnable() {
    // Only an unarmed delay is set, so enabling again after the delay has run does not wait anew.
    if (delayLeft_ < 0.0) delayLeft_ = startDelay;
}

void TweenComponent::ResetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    delayLeft_ = startDelay;
    Sample(factor_);
}

void TweenComponent::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    if (delayLeft_ < 0.0) delayLeft_ = startDelay;
    SetEnabled(true);
}

void TweenComponent::Sample(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    float eased;
    if (!ease.PinsEnds()) eased = ease.Evaluate(factor);
    else eased = factor <= 0.0f ? 0.0f : (factor >= 1.0f ? 1.0f : ease.Evaluate(factor));
    OnUpdate(eased);
}

void TweenComponent::Update() {
    Advance(ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void TweenComponent::Advance(float seconds) {
    if (!Enabled()) return;
    double step = seconds;
    if (delayLeft_ > 0.0) {
        delayLeft_ -= step;
        if (delayLeft_ > 0.0) return;
        step = -delayLeft_;
    }
    delayLeft_ = 0.0;
    // Without a duration, one step covers the whole way.
    const float amount = duration > 0.0f ? float(step) / duration : 1.0f;
    factor_ += amount * float(direction_);
    bool finished = false;
    switch (style) {
    case Style::Once:
        if ((direction_ > 0 && factor_ >= 1.0f) || (direction_ < 0 && factor_ <= 0.0f)) {
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            finished = true;
        }
        break;
    case Style::Loop:
        // 2.3 wraps to 0.3, while exactly 1 stays at the end.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        if (factor_ < 0.0f) factor_ += std::ceil(-factor_);
        break;
    case Style::PingPong:
        // Bounce off the ends and turn round.
        while (factor_ > 1.0f || factor_ < 0.0f) {
            // 1.3 going forwards becomes 0.7 going backwards; a long step may bounce several
            // times.
            factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
            direction_ = -direction_;
        }
        break;
    }
    Sample(factor_);
    if (finished) {
        // Disabled before the listeners run, so that one of them can call Play without being
        // switched off again.
        SetEnabled(false);
        onFinished.Invoke();
    }
}

} // namespace engine
