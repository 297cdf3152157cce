#pragma once

#include "engine/core/Component.h"
#include "engine/ui/SpriteFrame.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace engine {

class UIPanel;
class UIScrollBar;

// A clipped panel whose content the player drags: the content follows the
// finger along the allowed axes, keeps moving with momentum after release,
// and, when restricted to the panel, is rubber-banded while dragged beyond
// its ends and springs back when let go. Children forward their touches with
// `UIDragScrollView`. Derived views (recycling lists) override the three
// virtual steps.
class UIScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    UIScrollView();
    ~UIScrollView() override;

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    // How much of the drag speed carries on after release.
    float momentumAmount = 35.0f;
    // Strength of the spring back into the panel.
    float springStrength = 13.0f;
    float scrollWheelFactor = 0.25f;
    UIScrollBar* horizontalScrollBar = nullptr;
    UIScrollBar* verticalScrollBar = nullptr;

    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    std::function<void()> onMomentumMove;
    std::function<void()> onStoppedMoving;

    UIPanel* Panel() const;
    // The content's rectangle in the panel's space (all widgets below it),
    // recalculated when invalidated.
    const UIRect& Bounds();
    void SetBounds(const UIRect& bounds);
    void InvalidateBounds() { boundsCalculated = false; }
    bool boundsCalculated = false;
    glm::vec3 currentMomentum{0.0f};
    bool IsDragging() const { return dragging_; }
    bool IsPressed() const { return pressed_; }

    // Whether the content can move at all (it does not fit, or dragging a
    // fitting content is allowed).
    virtual bool ShouldMove();
    // Sets the scroll bars from the content's position.
    virtual void UpdateScrollbars(bool recalculateBounds);
    // Positions the content from 0..1 amounts along each axis.
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);

    void Press(bool pressed);
    // A drag step of `delta` screen pixels (y up).
    void Drag(glm::vec2 delta);
    void Scroll(float delta);
    // Moves the content by a local offset (the clip region stays).
    void MoveRelative(const glm::vec3& offset);
    // The offset that would bring the content back inside the clip region.
    glm::vec2 ConstrainOffset();
    // Moves the content back inside, at once or by a spring; false when it
    // already was inside.
    bool RestrictWithinBounds(bool instant);
    // Back to the start of the content.
    void ResetPosition();
    // One step of momentum (LateUpdate calls this with the frame's real time).
    void Advance(float seconds);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec3 Mask(glm::vec3 offset) const;

    UIRect bounds_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool moving_ = false;
};

} // namespace engine
