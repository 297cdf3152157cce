/*
 * Sizes and places a scroll bar's thumb along its background. Changing the bar size or calling
 * ForceUpdate lays the thumb out again, while presses go through UISlider first, and a release
 * then reports the end of the drag.
 */
#include "engine/ui/UIScrollBar.h"

#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UIScrollBar::SetBarSize(float size) {
    size = std::clamp(size, 0.0f, 1.0f);
    if (size == barSize_) return;
    barSize_ = size;
    ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
    if (!foreground || !background) return;
    const bool horizontal = IsHorizontal();
    const float length = float(horizontal ? background->Width() : background->Height());
    // The thumb keeps at least 2 units. With length 200, size 0.25 and value 0.5, the bar is 50,
    // the travel 150 and the start 75.
    const float bar = std::max(2.0f, length * barSize_);
    const float travel = length - bar;
    const UIRect rect = background->LocalRect();
    // Horizontal: from the left (right when inverted); vertical: from the
    // top for top-to-bottom bars, from the bottom otherwise.
    const float start = travel * (IsInverted() == horizontal ? 1.0f - value_ : value_);
    glm::vec3 position = background->GetTransform().LocalPosition();
    const glm::vec2 pivot = foreground->PivotOffset();
    if (horizontal) {
        foreground->SetWidth(int(std::lround(bar)));
        position.x += rect.left + start + pivot.x * bar;
    } else {
        foreground->SetHeight(int(std::lround(bar)));
        position.y += rect.top - start - (1.0f - pivot.y) * bar;
    }
    // The position was built from the background's local position, so it only holds for a thumb
    // under the same parent.
    if (foreground->GetTransform().Parent() == background->GetTransform().Parent())
        foreground->GetTransform().SetLocalPosition(position);
}

void UIScrollBar::OnPress(bool pressed) {
    UISlider::OnPress(pressed);
    if (!pressed && onDragFinished) onDragFinished();
}

} // namespace engine
