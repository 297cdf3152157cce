/*
 * Follows the device's acceleration with a low-pass filter and flips the window's visibility on a
 * jolt; Start seeds the filter before the first Update.
 */
#include "core/ConsoleUIBinding.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"

namespace game {

ConsoleUIBinding::ConsoleUIBinding(Window window) : window_(std::move(window)) {}

void ConsoleUIBinding::Start(const glm::vec3& acceleration, bool defaultHide)
{
    lockedUntil_ = -1.0;
    lowPass_ = acceleration;
    if (defaultHide && window_.setVisible) {
        window_.setVisible(false);
    }
}

bool ConsoleUIBinding::IsLocked() const { return engine::Time::GameTime() < lockedUntil_; }

void ConsoleUIBinding::Update(const glm::vec3& acceleration)
{
    if (IsLocked()) {
        return;
    }
    // The filter moves before the comparison, so 59/60 of a sudden change remains: from rest, a
    // jump of about 1.44 reaches the threshold.
    lowPass_ = lowPass_ + (acceleration - lowPass_) * LowPassFilterFactor;
    const glm::vec3 delta = acceleration - lowPass_;
    if (glm::dot(delta, delta) < ShakeThreshold) {
        return;
    }
    // The lock starts even when typing suppresses the toggle below.
    lockedUntil_ = engine::Time::GameTime() + LockSeconds;
    const bool typing = window_.textInputHasFocus && window_.textInputHasFocus();
    if (!typing && window_.setVisible) {
        const bool visible = window_.isVisible && window_.isVisible();
        window_.setVisible(!visible);
    }
}

} // namespace game
