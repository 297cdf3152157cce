#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class UIEventListener;
} // namespace engine

namespace game {

// For a task that waits for the player's choice among a few buttons: hooks
// the click and long-press callbacks of each button's kit event listener,
// remembers the first button that fires, and waits for it. The result of
// WaitOnce is the position of that button among the attached ones.
class UIEventCollector {
public:
    // The kinds of events, as bits.
    enum Trigger : int {
        OnClick = 1,
        OnDoubleClick = 2,
        OnLongPress = 4,
        OnPressTrue = 8,
        OnPressFalse = 16,
        Any = -1,
    };

    UIEventCollector();
    explicit UIEventCollector(std::initializer_list<engine::GameObject*> objects);
    explicit UIEventCollector(const std::vector<engine::GameObject*>& objects);

    UIEventCollector& Attach(engine::GameObject& object);
    // Unhooks every button; the position of the recorded one (the last such
    // position when it was attached twice), or -1.
    int DetachAll();
    void Reset();
    bool IsTriggered() const;
    engine::GameObject* triggeredObject() const;
    Trigger triggeredEvent() const;

    // Ends with the position of the first button whose event kind is in
    // `waitFor` (as the task's int result); events before the wait are ignored.
    Task WaitOnce(int waitFor);

private:
    // Shared with the callbacks, which may outlive the collector.
    struct State {
        engine::Ref<engine::GameObject> eventObj;
        bool recorded = false;
        Trigger eventTrigger = OnClick;
    };
    struct Hook {
        engine::Ref<engine::UIEventListener> listener;
        engine::Ref<engine::GameObject> object;
        std::uint64_t click = 0;
        std::uint64_t longPress = 0;
    };

    std::shared_ptr<State> state_;
    std::vector<Hook> attachedObjs_;
};

} // namespace game
