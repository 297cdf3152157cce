/*
 * Sets the bar's value from the current touch position on press and on each drag event, ignoring
 * the drag delta. Releasing leaves the value alone.
 */
#include "engine/ui/UISlider.h"

#include "engine/ui/UICamera.h"

namespace engine {

void UISlider::FollowTouch() {
    const UICamera* camera = UICamera::Current();
    const UICamera::TouchState* touch = UICamera::CurrentTouch();
    if (!camera || !touch) return;
    SetValue(ValueAt(camera->ScreenToWorld(touch->position)));
}

void UISlider::OnPress(bool pressed) {
    if (pressed) FollowTouch();
}

void UISlider::OnDrag(glm::vec2) {
    FollowTouch();
}

} // namespace engine
