#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

#include <string>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

// The on/off switch of the screens (settings, battle menu, filter bars,
// message-box options): a label and a sprite whose colour and picture follow
// the value, driven by a kit button that it creates when the object has
// none. A click never flips it: the screen's click handler calls `SetToggle`.
// Sprite names are sprite references ("atlas path#sprite name").
class UISwitch : public engine::Component {
public:
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::UISprite> sprite;
    std::string toggleOn, toggleOn_Pressed, toggleOff, toggleOff_Pressed;
    engine::Color textColorOn{1.0f, 0.92f, 0.016f, 1.0f};
    engine::Color textColorOff = engine::Color::White();
    engine::Ref<engine::UIButton> button;

    bool Value() const { return m_value; }
    void SetToggle(bool value);
    // Label and sprite alpha for the enabled state: disabled halves whichever
    // of the two holds the other.
    void SetEnabledAlpha(bool enabled);
    // Fills empty `label` and `sprite` with the first ones on the object or
    // below it (what an editing tool's reset does).
    void FindParts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpButton();
    bool m_value = false;
};

// Restyles a tab's widgets as it becomes active or inactive: lifted in front
// of or pushed behind the main page, and tinted.
class UITab : public engine::Component {
public:
    engine::Ref<engine::UIWidget> mainPage;
    int depthOffset = 0;
    int depthActive = 10;
    int depthInactive = -10;
    engine::Color tintActive = engine::Color::White();
    engine::Color tintInactive{0.5f, 0.5f, 0.5f, 1.0f};
    // The widgets on the object and below it, by depth (taken when it wakes).
    std::vector<engine::Ref<engine::UIWidget>> widgets;

    void SetActiveState(bool active);

protected:
    void Awake() override;
};

} // namespace game
