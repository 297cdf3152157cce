#pragma once

#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIProgressBar.h"

namespace engine {

// A progress bar the player sets by pressing or dragging along it (the
// object needs a collider widget, usually the background).
class UISlider : public UIProgressBar, public UIEventHandler {
public:
    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;

private:
    void FollowTouch();
};

} // namespace engine
