/*
 * Passes an object's presses, drags and scrolls on to a scroll view, or drops them when there is
 * none.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

// Searches the parents only while scrollView is null, then keeps the result.
UIScrollView* UIDragScrollView::View() {
    if (!scrollView) scrollView = GetGameObject().GetComponentInParent<UIScrollView>();
    return scrollView;
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* view = View()) view->Press(pressed);
}

void UIDragScrollView::OnDrag(glm::vec2 delta) {
    if (UIScrollView* view = View()) view->Drag(delta);
}

void UIDragScrollView::OnScroll(float delta) {
    if (UIScrollView* view = View()) view->Scroll(delta);
}

} // namespace engine
