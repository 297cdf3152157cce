/*
 * Turns a value from 0 to 1 into the fill or size of a foreground widget, and a world point back
 * into such a value. A change is stored, then drawn, then announced, so listeners find the bar
 * already updated.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

UIProgressBar::UIProgressBar() = default;
UIProgressBar::~UIProgressBar() = default;

void UIProgressBar::Start() {
    ForceUpdate();
}

void UIProgressBar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // N steps leave N - 1 intervals: with 5 steps, 0.3 scales to 1.2, rounds to 1 and gives 0.25.
    if (numberOfSteps > 1) value = std::round(value * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    // Compared after snapping, so movement within one step notifies nobody.
    if (value == value_) return;
    value_ = value;
    ForceUpdate();
    onChange.Invoke(value_);
}

void UIProgressBar::ForceUpdate() {
    if (!foreground) return;
    if (auto* sprite = dynamic_cast<UISprite*>(foreground); sprite && sprite->Type() == SpriteType::Filled) {
        sprite->SetFillDirection(IsHorizontal() ? FillDirection::Horizontal : FillDirection::Vertical);
        sprite->SetInvert(IsInverted());
        sprite->SetFillAmount(value_);
        return;
    }
    const UIWidget* full = background ? background : nullptr;
    // Measured only while zero, since the sizing below overwrites this dimension and measuring
    // again would compound the shrinking.
    if (!fullLength_) fullLength_ = IsHorizontal() ? foreground->Width() : foreground->Height();
    const int length = full ? (IsHorizontal() ? full->Width() : full->Height()) : fullLength_;
    // Length 200 at 0.25 gives 50; at 0 it stays 2.
    const int size = std::max(2, int(std::lround(float(length) * value_)));
    if (IsHorizontal()) foreground->SetWidth(size);
    else foreground->SetHeight(size);
}

float UIProgressBar::ValueAt(const glm::vec3& world) const {
    const UIWidget* along = background ? background : foreground;
    if (!along) return value_;
    const glm::vec3 local = along->GetTransform().InverseTransformPoint(world);
    const UIRect rect = along->LocalRect();
    float fraction = IsHorizontal() ? (local.x - rect.left) / rect.Width() : (local.y - rect.bottom) / rect.Height();
    // Right to left, a point a quarter in from the left edge reads 0.75.
    if (IsInverted()) fraction = 1.0f - fraction;
    return std::clamp(fraction, 0.0f, 1.0f);
}

} // namespace engine
