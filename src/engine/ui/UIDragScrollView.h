#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {

class UIScrollView;

// Put on the items of a scroll view (with a collider widget): their presses
// and drags move the scroll view they sit in.
class UIDragScrollView : public Component, public UIEventHandler {
public:
    UIScrollView* scrollView = nullptr;

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;
    void OnScroll(float delta) override;

private:
    UIScrollView* View();
};

} // namespace engine
