#pragma once

#include "engine/ui/UISlider.h"

#include <functional>

namespace engine {

// The bar beside a scroll view: the foreground (the thumb) is `barSize` of
// the background long and sits at `Value` along the rest; dragging it
// scrolls the view.
class UIScrollBar : public UISlider {
public:
    float BarSize() const { return barSize_; }
    void SetBarSize(float size);
    std::function<void()> onDragFinished;

    void ForceUpdate() override;
    void OnPress(bool pressed) override;

private:
    float barSize_ = 1.0f;
};

} // namespace engine
