#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/render/Color.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/UIEventHandler.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture;
class UIWidget;

// A clickable control: its target widget shows the state (normal, hover,
// pressed, disabled) by colour and, for sprites, by picture; clicks on an
// enabled button reach `onClick` (with `Current` naming the button).
class UIButton : public Component, public UIEventHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };
    struct Look {
        std::shared_ptr<Texture> texture;
        SpriteFrame frame;
        std::string name;
    };

    UIButton();
    ~UIButton() override;

    // The widget that shows the state; the object's own widget when unset.
    UIWidget* tweenTarget = nullptr;
    Color defaultColor = Color::White();
    Color hoverColor{0.88f, 0.78f, 0.59f, 1.0f};
    Color pressedColor{0.72f, 0.64f, 0.45f, 1.0f};
    Color disabledColor = Color::Grey();
    // Sprites per state (for a sprite target); unset states keep the normal one.
    std::optional<Look> normalSprite, hoverSprite, pressedSprite, disabledSprite;
    ListenerList<> onClick;

    static UIButton* Current();

    bool IsEnabled() const { return enabled_; }
    void SetIsEnabled(bool enabled);
    State GetState() const { return state_; }
    void SetState(State state);

    void OnHover(bool hovered) override;
    void OnPress(bool pressed) override;
    void OnClick() override;

protected:
    void Start() override;

private:
    UIWidget* Target();

    bool enabled_ = true;
    bool hovered_ = false;
    State state_ = State::Normal;
};

} // namespace engine
