/*
 * Turns the touch hooks of one object into listener lists that other code can add to. Each hook
 * passes the object, plus the event's own value if it has one, to its list, and does so only while
 * the component is active and enabled. Click, double click and long press also need
 * ColliderEnabled.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIEventListener* UIEventListener::Get(GameObject& object) {
    if (auto* listener = object.GetComponent<UIEventListener>()) return listener;
    return object.AddComponent<UIEventListener>();
}

// One enabled widget with a collider on this very object is enough; widgets on its children do not
// count.
bool UIEventListener::ColliderEnabled() const {
    for (const UIWidget* widget : GetGameObject().GetComponents<UIWidget>()) {
        if (widget->HasCollider() && widget->Enabled()) return true;
    }
    return false;
}

// Needs no collider, so a release is still reported when the collider was switched off during the
// press.
void UIEventListener::OnPress(bool pressed) {
    if (IsActiveAndEnabled()) onPress.Invoke(GetGameObject(), pressed);
}

void UIEventListener::OnClick() {
    if (IsActiveAndEnabled() && ColliderEnabled()) onClick.Invoke(GetGameObject());
}

void UIEventListener::OnDoubleClick() {
    if (IsActiveAndEnabled() && ColliderEnabled()) onDoubleClick.Invoke(GetGameObject());
}

void UIEventListener::OnLongPress() {
    if (IsActiveAndEnabled() && ColliderEnabled()) onLongPress.Invoke(GetGameObject());
}

void UIEventListener::OnSelect(bool selected) {
    if (IsActiveAndEnabled()) onSelect.Invoke(GetGameObject(), selected);
}

void UIEventListener::OnHover(bool hovered) {
    if (IsActiveAndEnabled()) onHover.Invoke(GetGameObject(), hovered);
}

void UIEventListener::OnDragStart() {
    if (IsActiveAndEnabled()) onDragStart.Invoke(GetGameObject());
}

void UIEventListener::OnDrag(glm::vec2 delta) {
    if (IsActiveAndEnabled()) onDrag.Invoke(GetGameObject(), delta);
}

void UIEventListener::OnDragOver(GameObject* dragged) {
    if (IsActiveAndEnabled()) onDragOver.Invoke(GetGameObject(), dragged);
}

void UIEventListener::OnDragOut(GameObject* dragged) {
    if (IsActiveAndEnabled()) onDragOut.Invoke(GetGameObject(), dragged);
}

// Like the other drag hooks this skips the collider test, so a drag that outlives its collider
// still reports its end.
void UIEventListener::OnDragEnd() {
    if (IsActiveAndEnabled()) onDragEnd.Invoke(GetGameObject());
}

void UIEventListener::OnDrop(GameObject* dragged) {
    if (IsActiveAndEnabled()) onDrop.Invoke(GetGameObject(), dragged);
}

void UIEventListener::OnScroll(float delta) {
    if (IsActiveAndEnabled()) onScroll.Invoke(GetGameObject(), delta);
}

} // namespace engine
