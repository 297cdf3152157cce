#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"

#include <string>

namespace engine {

class UILabel;
class UIWidget;

// The tooltip box: one per UI, showing a text for the object that owns the
// tooltip at the moment, placed at the last touch. A new owner takes the
// box over; the box can be switched off for the whole UI.
class UITooltip : public Component {
public:
    ~UITooltip() override;

    UILabel* text = nullptr;
    UIWidget* background = nullptr;
    // Space between the text and the edges of the background.
    int border = 8;

    // The object whose tooltip shows (or was last asked for), or null.
    static GameObject* Owner();
    // Makes `owner` the tooltip owner without showing this box, for tooltip
    // boxes of the screens' own; a later Show or owner takes it over.
    static void SetOwner(GameObject* owner);
    // Shows `tip` for `owner`; ignored while tooltips are off.
    static void Show(GameObject* owner, const std::string& tip);
    // Hides the box when `owner` still owns it (null: whoever owns it).
    static void Hide(GameObject* owner = nullptr);
    static bool IsOn();
    // Off hides the box and refuses new tips.
    static void SetOn(bool on);
    static bool IsShowing();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Place();
};

} // namespace engine
