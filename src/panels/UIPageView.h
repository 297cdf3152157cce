#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

#include <functional>

namespace engine {
class UIPanel;
}

namespace game {

// Turns a clipped panel into a pager that shows one page at a time. A drag
// moves the page; on release it slides back or, past `nextPageThreshold` of
// the page extent, slides out while the neighbouring page slides in from the
// other side, the panel fading as the page leaves the centre. The view only
// moves and fades its panel: screens redraw the page's content when
// `onPageChanged` reports the new index.
//
// The page offset is the panel's clip offset along the axis; toward the next
// page is a positive x offset (horizontal) or a negative y offset (vertical).
// The view's local position moves opposite to the clip offset, so the frame
// stays in place while the content moves.
class UIPageView : public engine::Component {
public:
    enum class Movement { Horizontal = 0, Vertical = 1 };
    enum class MovementDirection { None = 0, LeftIn = 1, RightIn = 2, LeftOut = 3, RightOut = 4 };
    using OnPageChanged = std::function<void(int)>;

    Movement movement = Movement::Horizontal;
    float nextPageThreshold = 0.5f;
    // Beyond the first or last page the content follows the finger at half
    // speed; when false it stops at the edge.
    bool iOSDragEmulation = true;
    float momentumAmount = 35.0f;
    float dampenStrength = 9.0f;
    OnPageChanged onPageChanged;

    bool Pressed() const { return mPressed; }
    float Momentum() const { return mMomentum; }
    MovementDirection Direction() const { return mDirection; }
    int Page() const { return mPage; }
    int MaxPage() const { return mMaxPage; }

    // The last page index and, when not negative, the current one; a running
    // slide turns back to the centre. Reports the page.
    void SetPage(int maxIndex, int index);
    // To page `index` (-1: the next or previous one) with a slide.
    void GoNextPage(int index = -1);
    void GoPrevPage(int index = -1);
    void Press(bool pressed);
    // Follows a drag by `delta` (the kit's drag delta, in world units).
    void Drag(glm::vec2 delta);
    // Moves the view by its clip offset (rounded), clears it and shows the panel fully.
    void ResetPosition();

    // One frame of the slide (LateUpdate steps it with the frame time).
    void Advance(float seconds);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float Offset() const;
    void MoveAlongAxis(float step);
    void SetOffset(float offset);
    // The side toward a page that does not exist.
    bool Forbidden(float offset) const;
    float AlphaAt(float offset) const;
    void SetAlpha(float alpha);
    float Extent() const;

    engine::Ref<engine::UIPanel> mPanel;
    bool mPressed = false;
    float mThreshold = 0.0f;
    float mRange = 0.0f;
    MovementDirection mDirection = MovementDirection::None;
    float mMomentum = 0.0f;
    int mPage = 0;
    int mMaxPage = 0;
};

// On a touchable object inside a page view: passes its presses and drags to
// the page view (the nearest among its parents unless one is set).
class UIDragPageView : public engine::Component, public engine::UIEventHandler {
public:
    engine::Ref<UIPageView> pageView;

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void FindPageView();

    engine::Ref<UIPageView> mView;
    bool mAutoFind = false;
    bool mStarted = false;
};

} // namespace game
