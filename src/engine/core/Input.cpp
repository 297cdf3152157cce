/*
 * Replays queued raw events, oldest first, into the per-frame state that the getters read.
 * BeginFrame clears what lasts one frame, then hands each event to Apply, which passes touches to
 * ApplyTouch and buttons and keys to ApplySwitch. The first event refused with false ends the
 * replay and stays at the front of the queue. Push and ReleaseAll only append to that queue, so
 * their effect shows after a later BeginFrame.
 */
#include "engine/core/Input.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Input::Input() = default;

Input& Input::Current() { return Engine::Current().GetInput(); }

void Input::Push(InputEvent event) { queue_.push_back(std::move(event)); }

// The clearing must come before the replay: the down, up, Began and Ended marks tell Apply what
// has already happened in this frame, and stale ones would make it refuse events.
void Input::BeginFrame() {
    // Ended touches were reported for one frame; the others stay still until
    // an event moves them.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    // Only the edges are cleared; held carries over, so a key kept down needs no further events.
    for (Switch& button : buttons_) button.down = button.up = false;
    for (Switch& key : keys_) key.down = key.up = false;
    scroll_ = glm::vec2(0.0f);
    text_.clear();
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
}

void Input::ReleaseAll() {
    for (const Touch& touch : touches_) {
        // The mouse touch is left out because, with mouseAsTouch_ on, the MouseUp queued below for
        // the left button ends it.
        if (touch.fingerId != MouseFingerId) queue_.push_back(InputEvent::TouchCancel(touch.fingerId, touch.position));
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].held) queue_.push_back(InputEvent::MouseUp(static_cast<MouseButton>(i), mousePosition_));
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].held) queue_.push_back(InputEvent::KeyUp(static_cast<KeyCode>(i)));
    }
}

bool Input::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    const bool mouseTouch = mouseAsTouch_ && event.button == MouseButton::Left;
    switch (event.type) {
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp:
    case Type::TouchCancel:
        return ApplyTouch(event.type, event.fingerId, event.position);
    case Type::MouseDown:
        if (mouseTouch && !ApplyTouch(Type::TouchDown, MouseFingerId, event.position)) return false;
        if (!ApplySwitch(buttons_[Index(event.button)], true)) return false;
        // Set only once the press is accepted, so a click that waits for the next frame does not
        // move the pointer early.
        mousePosition_ = event.position;
        return true;
    case Type::MouseUp:
        if (mouseTouch && !ApplyTouch(Type::TouchUp, MouseFingerId, event.position)) return false;
        if (!ApplySwitch(buttons_[Index(event.button)], false)) return false;
        mousePosition_ = event.position;
        return true;
    case Type::MouseMove:
        mousePosition_ = event.position;
        // A touch has no hover, so moves reach it only while the left button is held.
        if (mouseAsTouch_ && buttons_[Index(MouseButton::Left)].held) {
            ApplyTouch(Type::TouchMove, MouseFingerId, event.position);
        }
        return true;
    case Type::MouseWheel:
        scroll_ += event.scroll;
        return true;
    case Type::KeyDown:
    case Type::KeyUp:
        // Consumed, not refused: false would keep the event at the front and block the queue in
        // every later frame. The upper bound also keeps the index inside keys_.
        if (event.key == KeyCode::None || event.key >= KeyCode::Count) return true;
        return ApplySwitch(keys_[Index(event.key)], event.type == Type::KeyDown);
    case Type::Text:
        text_ += event.text;
        return true;
    }
    return true;
}

// Down, Up, Down of one key queued together take three frames: the first stops at Up because down
// is set, the second takes Up and stops at the next Down because up is set, the third takes it. A
// repeated press of a held key changes nothing.
bool Input::ApplySwitch(Switch& state, bool pressed) {
    if (pressed) {
        if (state.up) return false;  // released this frame: the new press is next frame's
        if (!state.held) state.held = state.down = true;
        return true;
    }
    if (state.down) return false;  // pressed this frame: the release is next frame's
    if (state.held) {
        state.held = false;
        state.up = true;
    }
    return true;
}

bool Input::ApplyTouch(InputEvent::Type type, int fingerId, glm::vec2 position) {
    using Type = InputEvent::Type;
    Touch* touch = Find(fingerId);
    const bool endedThisFrame =
        touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
    switch (type) {
    case Type::TouchDown:
        // The ended touch is still listed under this id until the next BeginFrame erases it, so
        // the new one waits.
        if (endedThisFrame) return false;
        if (!touch) {
            Touch fresh;
            fresh.fingerId = fingerId;
            fresh.phase = TouchPhase::Began;
            fresh.position = fresh.startPosition = position;
            touches_.push_back(fresh);
            return true;
        }
        // A second down for a finger that is down: the platform lost the up;
        // keep the touch and treat it as a move.
        [[fallthrough]];
    case Type::TouchMove:
        if (!touch || endedThisFrame) return true;
        // Deltas add up over the frame: moves from x 10 to 13 and then 20 give 3 + 7 = 10.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        // A touch that moves in its first frame stays Began, so its start is still reported.
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        return true;
    case Type::TouchUp:
    case Type::TouchCancel:
        if (!touch || endedThisFrame) return true;
        if (touch->phase == TouchPhase::Began) return false;
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    default:
        return true;
    }
}

// The pointer goes into touches_, so adding or erasing a touch can invalidate it.
Touch* Input::Find(int fingerId) {
    auto found =
        std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches_.end() ? nullptr : &*found;
}

const Touch* Input::FindTouch(int fingerId) const { return const_cast<Input*>(this)->Find(fingerId); }

bool Input::AnyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Switch& key) { return key.down; }) ||
           std::any_of(buttons_.begin(), buttons_.end(), [](const Switch& button) { return button.down; });
}

} // namespace engine
