#include "engine/ui/UIEventListener.h"

#include "engine/core/GameObject.h"

namespace engine {

UIEventListener* UIEventListener::Get(GameObject& object) {
    if (auto* listener = object.GetComponent<UIEventListener>()) return listener;
    return object.AddComponent<UIEventListener>();
}

// A callback may destroy the object or replace the callback; each runs on a
// copy so that it is not destroyed while running.
#define TACTICS_CALL(handler, ...)              \
    if (handler && IsActiveAndEnabled()) {      \
        auto call = handler;                    \
        call(GetGameObject() __VA_OPT__(, ) __VA_ARGS__); \
    }

void UIEventListener::OnPress(bool pressed) { TACTICS_CALL(onPress, pressed) }
void UIEventListener::OnClick() { TACTICS_CALL(onClick) }
void UIEventListener::OnDoubleClick() { TACTICS_CALL(onDoubleClick) }
void UIEventListener::OnLongPress() { TACTICS_CALL(onLongPress) }
void UIEventListener::OnSelect(bool selected) { TACTICS_CALL(onSelect, selected) }
void UIEventListener::OnHover(bool hovered) { TACTICS_CALL(onHover, hovered) }
void UIEventListener::OnDragStart() { TACTICS_CALL(onDragStart) }
void UIEventListener::OnDrag(glm::vec2 delta) { TACTICS_CALL(onDrag, delta) }
void UIEventListener::OnDragOver(GameObject* dragged) { TACTICS_CALL(onDragOver, dragged) }
void UIEventListener::OnDragOut(GameObject* dragged) { TACTICS_CALL(onDragOut, dragged) }
void UIEventListener::OnDragEnd() { TACTICS_CALL(onDragEnd) }
void UIEventListener::OnDrop(GameObject* dragged) { TACTICS_CALL(onDrop, dragged) }
void UIEventListener::OnScroll(float delta) { TACTICS_CALL(onScroll, delta) }

#undef TACTICS_CALL

} // namespace engine
