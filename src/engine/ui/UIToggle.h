#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIWidget;

// A check box or radio button. Toggles sharing a non-zero `group` are
// exclusive: switching one on switches the others off, and unless
// `optionCanBeNone` the one that is on cannot be switched off by a click.
// `activeSprite` is shown while the toggle is on.
class UIToggle : public Component, public UIEventHandler {
public:
    UIToggle();
    ~UIToggle() override;

    int group = 0;
    bool optionCanBeNone = false;
    bool startsActive = false;
    UIWidget* activeSprite = nullptr;
    ListenerList<bool> onChange;

    // The toggle whose change is being reported.
    static UIToggle* Current();
    // The toggle of a group that is on, or null.
    static UIToggle* GetActiveToggle(int group);

    bool Value() const { return value_; }
    void Set(bool value);

    void OnClick() override;

protected:
    void Awake() override;

private:
    void Show();
    bool value_ = false;
};

} // namespace engine
