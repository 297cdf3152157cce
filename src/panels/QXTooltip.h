#pragma once

#include "design/PanelUiDefine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {
class UICamera;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

// A tooltip box of the screens: a label on a background sprite that fades
// and scales in next to the touch (or a fixed anchor) and always stays on
// screen. Several boxes may live at once, told apart by `identify`; the
// first one that woke is the default box.
class QXTooltip : public engine::Component {
public:
    ~QXTooltip() override;

    engine::Ref<engine::UICamera> uiCamera;
    engine::Ref<engine::UILabel> text;
    engine::Ref<engine::UISprite> background;
    float appearSpeed = 10.0f;
    bool scalingTransitions = true;
    int identify = -1;

    // A negative identify: the default box; else the first with it, or none.
    static QXTooltip* GetInstance(int identify);
    static void Show(int identify, const std::string& text);
    static void Show(int identify, const std::string& text, const glm::vec3& fixedPosition);
    static void Show(const std::string& text) { Show(-1, text); }
    static void Hide(int identify);
    static void Hide() { Hide(-1); }
    static bool IsVisible(int identify);
    static bool isVisible() { return IsVisible(-1); }

    virtual void SetAlpha(float value);
    virtual void SetText(const std::string& text, bool useFixedPosition, const glm::vec3& fixedPosition);

    float TargetVisibility() const { return mTarget; }
    float Visibility() const { return mCurrent; }
    // Where the box settles (its local position) and its size in UI units.
    const glm::vec3& PlacedPosition() const { return mPos; }
    const glm::vec3& BoxSize() const { return mSize; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Deregister();

    engine::Ref<engine::GameObject> mTooltip;
    float mTarget = 0.0f;
    float mCurrent = 0.0f;
    glm::vec3 mPos{0.0f};
    glm::vec3 mSize{0.0f};
    std::vector<engine::Ref<engine::UIWidget>> mWidgets;
    bool started_ = false;
};

// The tooltip trigger of a widget: a long press shows its text in a tooltip
// box, lifting the finger hides it. The text is literal or a UI string.
class QXShowTooltip : public engine::Component {
public:
    PanelUiDefine UITypeID = PanelUiDefine::COMMON;
    int UIStringID = -1;
    std::string text;
    bool isShow = true;
    int tooltipIdentify = -1;
    // With a reference the box is anchored at `offset` in its local space.
    engine::Ref<engine::Transform> fixedPositionReference;
    glm::vec3 offset{0.0f};

    void OnLongPressShowingTip(engine::GameObject& object);
    void OnPressShowingTip(engine::GameObject& object, bool pressed);
    // A show (true) or hide (false) handler templates may bind to an event.
    void OnShowingTip(engine::GameObject& object, bool state);
    glm::vec3 GetFixedPosition() const;
    bool ShowingTip() const { return _showTip; }

protected:
    void Start() override;

private:
    void ShowTip();
    bool _showTip = false;
};

} // namespace game
