#pragma once

#include "core/QxCoroutine.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

#include <glm/vec2.hpp>

#include <any>
#include <functional>

namespace game {

// Relays the touch events of one widget to screen code: to a plain handler,
// or to a handler that returns a task, which then runs as an ordered task of
// the widget's panel. While that panel's ordered queue holds a task every
// event is dropped, so a screen never starts a second action while the first
// one (or its open or close animation) still runs.
class QxEventListener final : public engine::Component, public engine::UIEventHandler {
public:
    using VoidDelegate = std::function<void(engine::GameObject&)>;
    using VoidDelegateCoroutine = std::function<RoutinePtr(engine::GameObject&)>;
    using BoolDelegate = std::function<void(engine::GameObject&, bool)>;
    using BoolDelegateCoroutine = std::function<RoutinePtr(engine::GameObject&, bool)>;
    using VectorDelegate = std::function<void(engine::GameObject&, glm::vec2)>;
    using VectorDelegateCoroutine = std::function<RoutinePtr(engine::GameObject&, glm::vec2)>;
    using ObjectDelegate = std::function<void(engine::GameObject&, engine::GameObject*)>;
    using ObjectDelegateCoroutine = std::function<RoutinePtr(engine::GameObject&, engine::GameObject*)>;

    // The object's listener, added when missing (it binds itself to the
    // nearest panel when it starts, unless a worker was set).
    static QxEventListener* Get(engine::GameObject& object);
    static QxEventListener* Get(engine::Component& component) { return Get(component.GetGameObject()); }

    void SetWorker(const QxCoroutine& worker) { coWorker_ = worker; }
    bool HasWorker() const { return static_cast<bool>(coWorker_); }

    // A free value screens attach to the widget; never read here.
    std::any parameter;

    VoidDelegate onClick;
    VoidDelegateCoroutine runClick;
    VoidDelegate onLongPress;
    VoidDelegateCoroutine runLongPress;
    BoolDelegate onPress;
    BoolDelegateCoroutine runPress;
    BoolDelegate onHover;
    BoolDelegateCoroutine runHover;
    VoidDelegate onDoubleClick;
    VoidDelegateCoroutine runDoubleClick;
    VectorDelegate onDrag;
    VectorDelegateCoroutine runDrag;
    ObjectDelegate onDrop;
    ObjectDelegateCoroutine runDrop;
    VoidDelegate onDragStart;
    VoidDelegateCoroutine runDragStart;
    VoidDelegate onDragEnd;
    VoidDelegateCoroutine runDragEnd;
    VoidDelegate onDragOver;
    VoidDelegateCoroutine runDragOver;
    VoidDelegate onDragOut;
    VoidDelegateCoroutine runDragOut;

    void OnClick() override;
    void OnLongPress() override;
    void OnPress(bool isPressed) override;
    void OnHover(bool state) override;
    void OnDoubleClick() override;
    void OnDrag(glm::vec2 delta) override;
    void OnDrop(engine::GameObject* dropped) override;
    void OnDragStart() override;
    void OnDragEnd() override;
    void OnDragOver(engine::GameObject* dragged) override;
    void OnDragOut(engine::GameObject* dragged) override;

protected:
    void Start() override;

private:
    // The panel is busy (or there is none): the event is dropped.
    bool Blocked() const;
    template <class Plain, class Coroutine, class... Args>
    void Relay(const Plain& plain, const Coroutine& coroutine, Args... args);

    QxCoroutine coWorker_;
};

} // namespace game
