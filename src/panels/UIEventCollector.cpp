/*
 * Lets a coroutine wait until one of several buttons fires. Attach hooks callbacks that write the
 * first event into a shared record; WaitOnce polls that record each time it resumes, discards
 * kinds it was not asked for, and unhooks the buttons before it gives its result. To wait again,
 * attach them anew.
 */
#include "panels/UIEventCollector.h"

#include "core/QxCoroutine.h"
#include "engine/ui/UIEventListener.h"

namespace game {

UIEventCollector::UIEventCollector() : state_(std::make_shared<State>()) {}

// Null objects are skipped and take no position: in {a, null, b}, b is reported as 1.
UIEventCollector::UIEventCollector(std::initializer_list<engine::GameObject*> objects) : UIEventCollector() {
    for (engine::GameObject* object : objects) {
        if (object) Attach(*object);
    }
}

UIEventCollector::UIEventCollector(const std::vector<engine::GameObject*>& objects) : UIEventCollector() {
    for (engine::GameObject* object : objects) {
        if (object) Attach(*object);
    }
}

UIEventCollector& UIEventCollector::Attach(engine::GameObject& object) {
    engine::UIEventListener* listener = engine::UIEventListener::Get(object);
    // The callbacks share the record with the collector and outlive it harmlessly.
    std::weak_ptr<State> weak = state_;
    auto recorder = [weak](Trigger trigger) {
        return [weak, trigger](engine::GameObject& sender) {
            std::shared_ptr<State> state = weak.lock();
            // The first event wins; later ones are dropped until Reset.
            if (!state || state->recorded) return;
            state->recorded = true;
            state->eventObj = &sender;
            state->eventTrigger = trigger;
        };
    };
    Hook hook{listener, &object, listener->onClick.Add(recorder(OnClick)),
              listener->onLongPress.Add(recorder(OnLongPress))};
    attachedObjs_.push_back(std::move(hook));
    return *this;
}

// The search has to come before the hooks are cleared. The record itself stays, so triggeredObject
// still answers afterwards.
int UIEventCollector::DetachAll() {
    int result = -1;
    for (std::size_t i = 0; i < attachedObjs_.size(); ++i) {
        Hook& hook = attachedObjs_[i];
        if (state_->recorded && hook.object.Get() == state_->eventObj.Get()) result = static_cast<int>(i);
    }
    for (Hook& hook : attachedObjs_) {
        if (engine::UIEventListener* listener = hook.listener.Get()) {
            listener->onClick.Remove(hook.click);
            listener->onLongPress.Remove(hook.longPress);
        }
    }
    attachedObjs_.clear();
    return result;
}

void UIEventCollector::Reset() {
    state_->recorded = false;
    state_->eventObj.Reset();
}

bool UIEventCollector::IsTriggered() const {
    return state_->recorded;
}

engine::GameObject* UIEventCollector::triggeredObject() const {
    return state_->recorded ? state_->eventObj.Get() : nullptr;
}

// Means something only while IsTriggered is true, as Reset leaves the old kind in place.
UIEventCollector::Trigger UIEventCollector::triggeredEvent() const {
    return state_->eventTrigger;
}

// Uses the collector's members on each resume, so the collector must outlive the task.
Task UIEventCollector::WaitOnce(int waitFor) {
    Reset();
    co_yield nullptr;
    for (;;) {
        if (!state_->recorded) {
            co_yield nullptr;
            continue;
        }
        // A long press (4) against a waitFor of 1 gives 0: the record is cleared and the wait goes
        // on.
        if ((static_cast<int>(state_->eventTrigger) & waitFor) != 0) {
            const int result = DetachAll();
            co_yield QxCoroutine::Return(result);
        }
        Reset();
    }
}

} // namespace game
