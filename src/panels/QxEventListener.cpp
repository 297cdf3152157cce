/*
 * Passes every widget event through one template, which drops it while the worker is missing or
 * busy. Otherwise it calls the plain handler or queues the task that the other handler returns.
 * The worker is the one given to SetWorker or, failing that, the nearest panel's, looked up in
 * Start; until then events are dropped.
 */
#include "panels/QxEventListener.h"

#include "panels/PanelBase.h"

namespace game {

QxEventListener* QxEventListener::Get(engine::GameObject& object) {
    if (auto* existing = object.GetComponent<QxEventListener>()) return existing;
    return object.AddComponent<QxEventListener>();
}

void QxEventListener::Start() {
    if (coWorker_) return;
    if (PanelBase* panel = GetGameObject().GetComponentInParent<PanelBase>()) coWorker_ = panel->GetWorker();
}

bool QxEventListener::Blocked() const {
    return !coWorker_ || !coWorker_.isDone();
}

// The plain handler wins when both kinds are set, and the task handler is then not called. A
// handler may return a null task to queue nothing.
template <class Plain, class Coroutine, class... Args>
void QxEventListener::Relay(const Plain& plain, const Coroutine& coroutine, Args... args) {
    if (Blocked()) return;
    engine::GameObject& sender = GetGameObject();
    if (plain) {
        plain(sender, args...);
    } else if (coroutine) {
        if (RoutinePtr task = coroutine(sender, args...)) coWorker_.AddOrderedTask(std::move(task));
    }
}

void QxEventListener::OnClick() { Relay(onClick, runClick); }
void QxEventListener::OnLongPress() { Relay(onLongPress, runLongPress); }
void QxEventListener::OnPress(bool isPressed) { Relay(onPress, runPress, isPressed); }
void QxEventListener::OnHover(bool state) { Relay(onHover, runHover, state); }
void QxEventListener::OnDoubleClick() { Relay(onDoubleClick, runDoubleClick); }
void QxEventListener::OnDrag(glm::vec2 delta) { Relay(onDrag, runDrag, delta); }
void QxEventListener::OnDrop(engine::GameObject* dropped) { Relay(onDrop, runDrop, dropped); }
void QxEventListener::OnDragStart() { Relay(onDragStart, runDragStart); }
void QxEventListener::OnDragEnd() { Relay(onDragEnd, runDragEnd); }
void QxEventListener::OnDragOver(engine::GameObject*) { Relay(onDragOver, runDragOver); }
void QxEventListener::OnDragOut(engine::GameObject*) { Relay(onDragOut, runDragOut); }

} // namespace game
