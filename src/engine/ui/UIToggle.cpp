/*
 * Keeps an on/off value per toggle and makes toggles of one group exclusive through a registry
 * that the constructor and destructor maintain. Clicks go through Set, which updates the value and
 * sprite first and then tells the listeners, with `current` naming the reporting toggle.
 */
#include "engine/ui/UIToggle.h"

#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<UIToggle*>& Toggles() {
    static std::vector<UIToggle*> toggles;
    return toggles;
}
UIToggle* current = nullptr;
} // namespace

UIToggle::UIToggle() {
    Toggles().push_back(this);
}

UIToggle::~UIToggle() {
    std::erase(Toggles(), this);
    if (current == this) current = nullptr;
}

UIToggle* UIToggle::Current() {
    return current;
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    if (group == 0) return nullptr;
    for (UIToggle* toggle : Toggles()) {
        if (toggle->group == group && toggle->value_ && !toggle->IsDestroying()) return toggle;
    }
    return nullptr;
}

void UIToggle::Awake() {
    // Written directly rather than through Set, so listeners are not called for the starting
    // state.
    value_ = startsActive;
    Show();
}

void UIToggle::Show() {
    if (activeSprite) activeSprite->SetAlpha(value_ ? 1.0f : 0.0f);
}

void UIToggle::Set(bool value) {
    if (value == value_) return;
    if (!value && group != 0 && !optionCanBeNone) {
        // The last one on in its group stays on.
        bool another = false;
        for (UIToggle* toggle : Toggles()) another |= toggle != this && toggle->group == group && toggle->value_;
        if (!another) return;
    }
    value_ = value;
    Show();
    if (value && group != 0) {
        // Iterates a copy, because a listener that creates a toggle would grow the registry and
        // invalidate its iterators.
        const std::vector<UIToggle*> others = Toggles();
        for (UIToggle* toggle : others) {
            if (toggle != this && toggle->group == group && toggle->value_) {
                // Bypasses Set, so each toggle switched off reports itself here, before this one
                // reports being on.
                toggle->value_ = false;
                toggle->Show();
                UIToggle* previous = current;
                current = toggle;
                toggle->onChange.Invoke(false);
                current = previous;
            }
        }
    }
    // Saved and restored because a listener may call Set on another toggle, which nests the
    // reports.
    UIToggle* previous = current;
    current = this;
    onChange.Invoke(value_);
    current = previous;
}

void UIToggle::OnClick() {
    if (!IsActiveAndEnabled()) return;
    // Stricter than Set, which allows switching off while another toggle of the group is on.
    if (value_ && group != 0 && !optionCanBeNone) return;
    Set(!value_);
}

} // namespace engine
