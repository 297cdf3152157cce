#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"

#include <glm/vec3.hpp>

namespace engine {

class UIWidget;

// A value from 0 to 1 shown by a foreground widget: a filled sprite takes
// the value as its fill amount, any other widget is sized to it along the
// bar's direction. With `numberOfSteps` above 1 the value snaps to steps.
class UIProgressBar : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIProgressBar();
    ~UIProgressBar() override;

    float Value() const { return value_; }
    // Clamped (and stepped); notifies `onChange` when it changed.
    void SetValue(float value);

    UIWidget* foreground = nullptr;
    // The full extent the foreground widget is sized within; defaults to
    // the foreground's size when it was set up.
    UIWidget* background = nullptr;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;
    ListenerList<float> onChange;

    // Redraws the foreground for the current value.
    virtual void ForceUpdate();

protected:
    void Start() override;
    bool IsHorizontal() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
    bool IsInverted() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    // The value of a world point along the bar (for dragging thumbs).
    float ValueAt(const glm::vec3& world) const;

    float value_ = 1.0f;
    int fullLength_ = 0;
};

} // namespace engine
