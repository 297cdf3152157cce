#include "panels/UISwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace game {

namespace {

// The button look of a sprite reference; an empty or unknown name gives an
// empty look (no picture).
engine::UIButton::Look LookOf(const std::string& reference) {
    engine::UIButton::Look look;
    if (reference.empty()) return look;
    if (const engine::Sprite* found = engine::ArtLibrary::Shared().GetSprite(reference)) {
        look.texture = found->texture;
        look.frame = engine::UISprite::FrameOf(*found);
        look.name = found->name;
    }
    return look;
}

void ShowSprite(engine::UISprite& sprite, const std::string& reference) {
    if (reference.empty() || !sprite.SetSprite(std::string_view(reference))) sprite.SetSprite(nullptr, {}, {});
}

} // namespace

void UISwitch::FindParts() {
    if (!label) label = GetGameObject().GetComponentInChildren<engine::UILabel>(true);
    if (!sprite) sprite = GetGameObject().GetComponentInChildren<engine::UISprite>(true);
}

void UISwitch::SetUpButton() {
    if (button) return;
    button = GetGameObject().GetComponent<engine::UIButton>();
    if (button) return;
    auto* made = GetGameObject().AddComponent<engine::UIButton>();
    made->tweenTarget = sprite.Get();
    made->defaultColor = made->hoverColor = made->pressedColor = engine::Color::White();
    made->normalSprite = LookOf(toggleOff);
    made->pressedSprite = LookOf(toggleOff_Pressed);
    if (made->tweenTarget) made->SetState(engine::UIButton::State::Normal);
    button = made;
}

void UISwitch::SetToggle(bool value) {
    m_value = value;
    SetUpButton();
    if (engine::UILabel* text = label.Get()) text->SetColor(value ? textColorOn : textColorOff);
    const std::string& normal = value ? toggleOn : toggleOff;
    if (engine::UISprite* picture = sprite.Get()) ShowSprite(*picture, normal);
    if (engine::UIButton* control = button.Get()) {
        control->normalSprite = LookOf(normal);
        control->pressedSprite = LookOf(value ? toggleOn_Pressed : toggleOff_Pressed);
    }
    SetEnabledAlpha(Enabled());
}

void UISwitch::SetEnabledAlpha(bool enabled) {
    engine::UILabel* text = label.Get();
    if (!text) return;
    engine::UISprite* picture = sprite.Get();
    if (enabled) {
        text->SetAlpha(1.0f);
        if (picture) picture->SetAlpha(1.0f);
        return;
    }
    const bool spriteInLabel = picture && picture->GetTransform().IsChildOf(text->GetTransform());
    text->SetAlpha(spriteInLabel ? 0.5f : 1.0f);
    if (picture) picture->SetAlpha(spriteInLabel ? 1.0f : 0.5f);
}

void UISwitch::OnEnable() {
    if (engine::UIButton* control = button.Get()) control->SetIsEnabled(true);
    else SetUpButton();
    SetEnabledAlpha(true);
}

void UISwitch::OnDisable() {
    if (engine::UIButton* control = button.Get()) control->SetIsEnabled(false);
    SetEnabledAlpha(false);
}

void UITab::Awake() {
    std::vector<engine::UIWidget*> found = GetGameObject().GetComponentsInChildren<engine::UIWidget>(true);
    std::stable_sort(found.begin(), found.end(),
                     [](const engine::UIWidget* a, const engine::UIWidget* b) { return a->Depth() < b->Depth(); });
    widgets.assign(found.begin(), found.end());
}

void UITab::SetActiveState(bool active) {
    engine::UIWidget* page = mainPage.Get();
    if (!page || widgets.empty()) return;
    const int n = int(widgets.size());
    for (int i = 0; i < n; ++i) {
        engine::UIWidget* widget = widgets[std::size_t(i)].Get();
        if (!widget) continue;
        if (active) {
            widget->SetDepth(i + depthOffset + depthActive + page->Depth());
            widget->SetColor(tintActive);
        } else {
            widget->SetDepth(i + depthInactive + page->Depth() + depthOffset - n);
            widget->SetColor(tintInactive);
        }
    }
}

} // namespace game
