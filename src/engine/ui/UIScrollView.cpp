/*
 * Scrolls content by moving the view's own transform and shifting the panel's clip offset the
 * opposite way, so the visible window stays put. Press, Drag and release collect momentum, which
 * Advance plays out once per LateUpdate while nothing is pressed. ConstrainOffset measures how far
 * the content has left the window, and RestrictWithinBounds undoes it by a jump or a spring. All
 * of this relies on cached content bounds, kept in the view's own space so that scrolling does not
 * outdate them; changes to the content do.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIWidget.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

namespace engine {

UIScrollView::UIScrollView() = default;
UIScrollView::~UIScrollView() = default;

UIPanel* UIScrollView::Panel() const {
    return GetGameObject().GetComponent<UIPanel>();
}

void UIScrollView::Awake() {
    boundsCalculated = false;
}

namespace {

// The content's rectangle grown by the active widgets at and below
// `object`, depth-first in sibling order; `toSpace` maps world points into
// the scroll view's space. A long list has thousands of widgets: one walk
// without a list of them, and one inverse matrix for all their corners.
void GrowBounds(const GameObject& object, const glm::mat4& toSpace, bool withOwn, UIRect& bounds, bool& any) {
    // An inactive object ends the walk here, so its whole subtree adds nothing to the bounds.
    if (!object.ActiveInHierarchy()) return;
    if (withOwn) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* component = object.ComponentAt(i);
            // A component being destroyed can still be listed on its object; counting it would
            // keep the bounds too large.
            if (component->IsDestroying()) continue;
            const auto* widget = dynamic_cast<const UIWidget*>(component);
            if (!widget) continue;
            for (const glm::vec3& corner : widget->WorldCorners()) {
                const glm::vec3 local(toSpace * glm::vec4(corner, 1.0f));
                bounds.left = std::min(bounds.left, local.x);
                bounds.right = std::max(bounds.right, local.x);
                bounds.bottom = std::min(bounds.bottom, local.y);
                bounds.top = std::max(bounds.top, local.y);
                any = true;
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) GrowBounds(*object.ChildAt(i), toSpace, true, bounds, any);
}

} // namespace

const UIRect& UIScrollView::Bounds() {
    if (boundsCalculated) return bounds_;
    boundsCalculated = true;
    // The rectangle starts inside out, so the first corner replaces all four sides. If no widget
    // is found, `any` stays false and an empty rectangle is stored instead of these extremes.
    UIRect bounds{1e30f, 1e30f, -1e30f, -1e30f};
    bool any = false;
    // The view's own widgets are not content.
    GrowBounds(GetGameObject(), GetTransform().WorldToLocalMatrix(), false, bounds, any);
    bounds_ = any ? bounds : UIRect{};
    return bounds_;
}

// Supplies the bounds directly and skips the widget walk. They hold until the cache is
// invalidated, which the next Press or ResetPosition also does.
void UIScrollView::SetBounds(const UIRect& bounds) {
    bounds_ = bounds;
    boundsCalculated = true;
}

// Gates Drag and Scroll, but not momentum that is already running. Content must exceed the window
// by more than half a unit to count as larger, so rounding does not make a fitting list draggable.
bool UIScrollView::ShouldMove() {
    if (!disableDragIfFits) return true;
    const UIPanel* panel = Panel();
    if (!panel) return false;
    const UIRect clip = panel->FinalClipRegion();
    const UIRect& content = Bounds();
    const bool wider = content.Width() > clip.Width() + 0.5f, taller = content.Height() > clip.Height() + 0.5f;
    switch (movement) {
    case Movement::Horizontal: return wider;
    case Movement::Vertical: return taller;
    case Movement::Unrestricted: return wider || taller;
    }
    return false;
}

glm::vec3 UIScrollView::Mask(glm::vec3 offset) const {
    if (movement == Movement::Horizontal) offset.y = 0.0f;
    if (movement == Movement::Vertical) offset.x = 0.0f;
    offset.z = 0.0f;
    return offset;
}

// Gives zero without a clipping panel, so such a view is never pulled back. Soft edges are taken
// off the window first, which makes the content rest clear of the faded border.
glm::vec2 UIScrollView::ConstrainOffset() {
    const UIPanel* panel = Panel();
    if (!panel || !panel->Clips()) return glm::vec2(0.0f);
    UIRect clip = panel->FinalClipRegion();
    if (panel->Clipping() == UIClipping::Soft) {
        clip.left += panel->ClipSoftness().x;
        clip.right -= panel->ClipSoftness().x;
        clip.bottom += panel->ClipSoftness().y;
        clip.top -= panel->ClipSoftness().y;
    }
    const UIRect& content = Bounds();
    auto axis = [](float contentMin, float contentMax, float clipMin, float clipMax, bool fromMax) {
        if (contentMax - contentMin > clipMax - clipMin) {
            // Longer than the view: no gap may show at either end.
            if (contentMin > clipMin) return clipMin - contentMin;
            if (contentMax < clipMax) return clipMax - contentMax;
            return 0.0f;
        }
        // Shorter: it rests at its start (the top of a vertical list, the
        // left of a horizontal one).
        return fromMax ? clipMax - contentMax : clipMin - contentMin;
    };
    glm::vec2 offset(axis(content.left, content.right, clip.left, clip.right, false),
                     axis(content.bottom, content.top, clip.bottom, clip.top, true));
    if (movement == Movement::Horizontal) offset.y = 0.0f;
    if (movement == Movement::Vertical) offset.x = 0.0f;
    return offset;
}

// Offsets shorter than 0.01 count as inside, so rounding left over from an earlier correction does
// not start another one. Only MomentumAndSpring without `instant` uses the spring; otherwise the
// content jumps and a spring still running is stopped, as it would keep pulling towards its old
// target.
bool UIScrollView::RestrictWithinBounds(bool instant) {
    const glm::vec2 offset = ConstrainOffset();
    if (glm::length(offset) < 0.01f) return false;
    const glm::vec3 move(offset, 0.0f);
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        MoveRelative(move);
        SpringPanel::Stop(GetGameObject());
    } else {
        SpringPanel::Begin(GetGameObject(), GetTransform().LocalPosition() + move, springStrength);
    }
    // Momentum left over would push the content out again, against the correction just made.
    currentMomentum = glm::vec3(0.0f);
    return true;
}

void UIScrollView::MoveRelative(const glm::vec3& offset) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + offset);
    // Position and clip offset must change together. Moving the content by +10 shifts the clip
    // offset by -10, which leaves the window where it was in the parent's space.
    if (UIPanel* panel = Panel()) panel->SetClipOffset(panel->ClipOffset() - glm::vec2(offset.x, offset.y));
    UpdateScrollbars(false);
}

// A press catches moving content: it drops the momentum, stops the spring and has the bounds
// measured afresh for the new drag. A release without an earlier press is ignored. On release the
// content is brought back inside before onDragFinished runs, and that callback fires only if a
// drag really started.
void UIScrollView::Press(bool pressed) {
    if (pressed) {
        currentMomentum = glm::vec3(0.0f);
        pressed_ = true;
        dragging_ = false;
        SpringPanel::Stop(GetGameObject());
        boundsCalculated = false;
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
    else if (restrictWithinPanel) RestrictWithinBounds(true);
    if (dragging_) {
        dragging_ = false;
        if (onDragFinished) onDragFinished();
    }
}

void UIScrollView::Drag(glm::vec2 delta) {
    if (!pressed_ || !ShouldMove()) return;
    // The press alone is not a drag; onDragStarted fires once, on the first step that ShouldMove
    // lets through.
    if (!dragging_) {
        dragging_ = true;
        if (onDragStarted) onDragStarted();
    }
    // The screen delta in the scroll view's parent space (the content
    // moves with the scroll view's own position).
    const Transform* parent = GetTransform().Parent();
    glm::vec3 offset(delta, 0.0f);
    if (parent) offset = parent->InverseTransformDirection(offset);
    offset = Mask(offset);
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
        // Beyond an end the content follows the finger at half speed.
        const glm::vec2 outside = ConstrainOffset();
        // Each axis is slowed separately, judged by the position before this step. The step that
        // first crosses an end therefore still moves at full speed.
        if (outside.x != 0.0f) offset.x *= 0.5f;
        if (outside.y != 0.0f) offset.y *= 0.5f;
    }
    // The terms cancel down to adding 0.67 * 0.01 * momentumAmount of the step. At the default 35,
    // a step of 10 units adds about 2.35.
    currentMomentum = currentMomentum + (currentMomentum + offset * (0.01f * momentumAmount) - currentMomentum) * 0.67f;
    MoveRelative(offset);
    // Without the spring the content is put back in the same step, and its momentum is cleared
    // with it, so it stops dead at an end.
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
}

void UIScrollView::Scroll(float delta) {
    if (!ShouldMove()) return;
    // The wheel only adds momentum; Advance does the moving. A delta of 1 at the default factor
    // adds -25 on y. Mask removes that for a horizontal view, so the next line puts the same
    // amount on x.
    currentMomentum += Mask(glm::vec3(0.0f, -delta * scrollWheelFactor * 100.0f, 0.0f));
    if (movement == Movement::Horizontal) currentMomentum.x -= delta * scrollWheelFactor * 100.0f;
}

void UIScrollView::LateUpdate() {
    Advance(Time::UnscaledDeltaTime());
}

// A pressed view stands still here, as Drag moves it. After momentum has moved the content, the
// first unpressed step without momentum fires onStoppedMoving once, also when a press or the
// restriction cleared the momentum.
void UIScrollView::Advance(float seconds) {
    if (pressed_) return;
    if (glm::length(currentMomentum) > 0.0001f) {
        moving_ = true;
        // The momentum was collected per drag event; it carries on at a
        // rate that falls off quickly.
        const glm::vec3 offset = UIMath::Dampen(currentMomentum, 9.0f, seconds) * 60.0f;
        MoveRelative(Mask(offset));
        // Running past an end hands over to the restriction, which clears the momentum;
        // onMomentumMove is not called for that step.
        if (restrictWithinPanel && glm::length(ConstrainOffset()) >= 0.01f) {
            RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
        } else if (onMomentumMove) {
            onMomentumMove();
        }
        return;
    }
    currentMomentum = glm::vec3(0.0f);
    if (moving_) {
        moving_ = false;
        if (onStoppedMoving) onStoppedMoving();
    }
}

void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (!horizontalScrollBar && !verticalScrollBar) return;
    if (recalculateBounds) boundsCalculated = false;
    const UIPanel* panel = Panel();
    if (!panel) return;
    const UIRect clip = panel->FinalClipRegion();
    const UIRect& content = Bounds();
    auto update = [](UIScrollBar* bar, float contentMin, float contentMax, float clipMin, float clipMax, bool fromMax) {
        if (!bar) return;
        const float contentSize = contentMax - contentMin, clipSize = clipMax - clipMin;
        // Content that fits gets a full-length thumb at value 0. This also keeps the divisions
        // below from dividing by zero.
        if (contentSize <= clipSize || contentSize <= 0.0f) {
            bar->SetBarSize(1.0f);
            bar->SetValue(0.0f);
            return;
        }
        bar->SetBarSize(clipSize / contentSize);
        // For content 1000 long in a window of 250, the thumb is 0.25 long. Scrolled by 300 of the
        // possible 750, the value is 0.4. Vertical bars count from the top, so 0 is the start of
        // the list.
        const float scrolled = fromMax ? contentMax - clipMax : clipMin - contentMin;
        bar->SetValue(scrolled / (contentSize - clipSize));
    };
    update(horizontalScrollBar, content.left, content.right, clip.left, clip.right, false);
    update(verticalScrollBar, content.bottom, content.top, clip.bottom, clip.top, true);
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    UIPanel* panel = Panel();
    if (!panel) return;
    const UIRect clip = panel->FinalClipRegion();
    const UIRect& content = Bounds();
    glm::vec3 offset(0.0f);
    if (movement != Movement::Vertical && content.Width() > clip.Width()) {
        // `wanted` is the content point that should meet the window's edge. With content starting
        // at 0, 750 to spare and x at 0.5, it is 375, and the offset carries it to clip.left. An
        // axis whose content fits keeps its position.
        const float wanted = content.left + (content.Width() - clip.Width()) * std::clamp(x, 0.0f, 1.0f);
        offset.x = clip.left - wanted;
    }
    if (movement != Movement::Horizontal && content.Height() > clip.Height()) {
        const float wanted = content.top - (content.Height() - clip.Height()) * std::clamp(y, 0.0f, 1.0f);
        offset.y = clip.top - wanted;
    }
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + offset);
    panel->SetClipOffset(panel->ClipOffset() - glm::vec2(offset.x, offset.y));
    if (updateScrollbars) UpdateScrollbars(false);
}

void UIScrollView::ResetPosition() {
    boundsCalculated = false;
    SetDragAmount(0.0f, 0.0f, false);
    UpdateScrollbars(true);
}

} // namespace engine
