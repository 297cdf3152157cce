/*
 * Shows a button's state through its target widget's colour and sprite, and runs the click
 * callbacks. Hover, press and enabling all lead to SetState, which applies the look.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {
UIButton* current = nullptr;
}

UIButton::UIButton() = default;

UIButton::~UIButton() {
    // Keeps Current() from returning a destroyed button.
    if (current == this) current = nullptr;
}

UIButton* UIButton::Current() {
    return current;
}

UIWidget* UIButton::Target() {
    if (!tweenTarget) tweenTarget = GetGameObject().GetComponent<UIWidget>();
    return tweenTarget;
}

void UIButton::Start() {
    // The sprite's own look must be saved before SetState, which may replace it with the disabled
    // one.
    if (auto* sprite = dynamic_cast<UISprite*>(Target()); sprite && !normalSprite)
        normalSprite = Look{sprite->GetTexture(), sprite->Frame(), sprite->SpriteName()};
    SetState(enabled_ ? State::Normal : State::Disabled);
}

void UIButton::SetIsEnabled(bool enabled) {
    enabled_ = enabled;
    SetState(enabled ? (hovered_ ? State::Hover : State::Normal) : State::Disabled);
}

void UIButton::SetState(State state) {
    state_ = state;
    UIWidget* target = Target();
    if (!target) return;
    const Color* colors[] = {&defaultColor, &hoverColor, &pressedColor, &disabledColor};
    // The state's number is the index, so both arrays must follow the order of State's values.
    target->SetColor(*colors[int(state)]);
    if (auto* sprite = dynamic_cast<UISprite*>(target)) {
        const std::optional<Look>* looks[] = {&normalSprite, &hoverSprite, &pressedSprite, &disabledSprite};
        const std::optional<Look>& look = looks[int(state)]->has_value() ? *looks[int(state)] : normalSprite;
        if (look && (look->texture != sprite->GetTexture() || look->name != sprite->SpriteName()))
            sprite->SetSprite(look->texture, look->frame, look->name);
    }
}

void UIButton::OnHover(bool hovered) {
    // Remembered even while disabled, so that enabling the button under the pointer shows the
    // hover look.
    hovered_ = hovered;
    if (enabled_) SetState(hovered ? State::Hover : State::Normal);
}

void UIButton::OnPress(bool pressed) {
    if (!enabled_) return;
    SetState(pressed ? State::Pressed : (hovered_ ? State::Hover : State::Normal));
}

void UIButton::OnClick() {
    if (!enabled_ || !IsActiveAndEnabled()) return;
    // Restored afterwards, so a click raised inside a callback does not lose the outer button.
    UIButton* previous = current;
    current = this;
    onClick.Invoke();
    current = previous;
}

} // namespace engine
