/*
 * Holds the size, pivot, colour and anchors of a UI rectangle and caches the triangles that
 * subclasses fill in. Setters that alter the triangles raise `changed_`, and Geometry refills them
 * on the next request. UpdateAnchors turns the target's edges into a local position and size, then
 * applies the size through SetDimensions, so resize hooks run for anchored widgets too.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The target's rectangle in `space` (x0, y0, x1, y1), or its position as a
// point when it has no rectangle.
UIRect TargetRect(const UIAnchorPoint& anchor, const Transform* space) {
    Transform& target = *anchor.target.Get();
    std::array<glm::vec3, 4> corners;
    if (auto* widget = target.GetGameObject().GetComponent<UIWidget>()) {
        corners = widget->WorldCorners();
    } else if (auto* panel = target.GetGameObject().GetComponent<UIPanel>()) {
        corners = panel->WorldCorners();
    } else {
        glm::vec3 point = target.Position();
        if (anchor.project) point = anchor.project(point);
        corners = {point, point, point, point};
    }
    // Starts inside out so that the first corner replaces all four edges.
    UIRect rect{1e30f, 1e30f, -1e30f, -1e30f};
    // One inverse for the four corners (what InverseTransformPoint does per point).
    const glm::mat4 toSpace = space ? space->WorldToLocalMatrix() : glm::mat4(1.0f);
    for (glm::vec3 corner : corners) {
        const glm::vec3 local = space ? glm::vec3(toSpace * glm::vec4(corner, 1.0f)) : corner;
        rect.left = std::min(rect.left, local.x);
        rect.right = std::max(rect.right, local.x);
        rect.bottom = std::min(rect.bottom, local.y);
        rect.top = std::max(rect.top, local.y);
    }
    return rect;
}

// Interpolates between the target's two sides, then adds the offset: sides at 100 and 300 with
// relative 0.5 and absolute 10 give 210.
float EdgeOf(const UIAnchorPoint& anchor, const Transform* space, bool horizontal) {
    const UIRect rect = TargetRect(anchor, space);
    const float from = horizontal ? rect.left : rect.bottom;
    const float to = horizontal ? rect.right : rect.top;
    return from + (to - from) * anchor.relative + float(anchor.absolute);
}

} // namespace

UIWidget::UIWidget() = default;
UIWidget::~UIWidget() = default;

void UIWidget::SetDimensions(int width, int height) {
    width = std::max(2, width);
    height = std::max(2, height);
    // Compared after the clamp, so repeated calls with the same size, as from UpdateAnchors,
    // neither refill the widget nor call the hooks.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    changed_ = true;
    OnResize();
    if (onDimensionsChanged) onDimensionsChanged();
}

void UIWidget::SetPivot(UIPivot pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    // The pivot shifts LocalRect around the object's origin, so the vertices have to be filled
    // again.
    changed_ = true;
}

glm::vec2 UIWidget::PivotOffset(UIPivot pivot) {
    switch (pivot) {
    case UIPivot::TopLeft: return {0.0f, 1.0f};
    case UIPivot::Top: return {0.5f, 1.0f};
    case UIPivot::TopRight: return {1.0f, 1.0f};
    case UIPivot::Left: return {0.0f, 0.5f};
    case UIPivot::Center: return {0.5f, 0.5f};
    case UIPivot::Right: return {1.0f, 0.5f};
    case UIPivot::BottomLeft: return {0.0f, 0.0f};
    case UIPivot::Bottom: return {0.5f, 0.0f};
    case UIPivot::BottomRight: return {1.0f, 0.0f};
    }
    // Reached only by a value outside the enumerators; treated as the centre.
    return {0.5f, 0.5f};
}

glm::vec2 UIWidget::PivotOffset() const {
    return PivotOffset(pivot_);
}

void UIWidget::SetDepth(int depth) {
    // Does not raise `changed_`, since depth is no part of the rectangle or its colour.
    depth_ = depth;
}

void UIWidget::SetColor(const Color& color) {
    if (color == color_) return;
    color_ = color;
    changed_ = true;
}

void UIWidget::SetAlpha(float alpha) {
    Color color = color_;
    color.a = alpha;
    // Goes through SetColor because the alpha is part of VertexColor, so a new value needs a
    // refill.
    SetColor(color);
}

float UIWidget::FinalAlpha() const {
    const UIPanel* panel = Panel();
    return color_.a * (panel ? panel->FinalAlpha() : 1.0f);
}

// The pivot sits at the local origin: a 100 x 40 widget with a TopLeft pivot spans 0..100 across
// and -40..0 up.
UIRect UIWidget::LocalRect() const {
    const glm::vec2 pivot = PivotOffset();
    const float left = -pivot.x * float(width_);
    const float bottom = -pivot.y * float(height_);
    return {left, bottom, left + float(width_), bottom + float(height_)};
}

std::array<glm::vec3, 4> UIWidget::LocalCorners() const {
    const UIRect r = LocalRect();
    return {glm::vec3(r.left, r.bottom, 0), glm::vec3(r.left, r.top, 0), glm::vec3(r.right, r.top, 0),
            glm::vec3(r.right, r.bottom, 0)};
}

std::array<glm::vec3, 4> UIWidget::WorldCorners() const {
    std::array<glm::vec3, 4> corners = LocalCorners();
    const Transform& transform = GetTransform();
    for (glm::vec3& corner : corners) corner = transform.TransformPoint(corner);
    return corners;
}

// Offsets are signed along the axes, so an inset of 10 is left 10 but right -10. Only the anchors
// are stored here; the widget moves at the next UpdateAnchors.
void UIWidget::SetAnchor(Transform* target, int left, int bottom, int right, int top) {
    leftAnchor = {target, 0.0f, left, {}};
    bottomAnchor = {target, 0.0f, bottom, {}};
    rightAnchor = {target, 1.0f, right, {}};
    topAnchor = {target, 1.0f, top, {}};
}

bool UIWidget::IsAnchored() const {
    return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
}

// Each axis is handled alone: two anchored edges set size and position, one edge moves the widget
// at its present size, and none leaves the axis as it was.
void UIWidget::UpdateAnchors() {
    if (!IsAnchored()) return;
    Transform& transform = GetTransform();
    // Edges are measured in the parent's space because the result is written as a local position;
    // without a parent, world space serves.
    const Transform* space = transform.Parent();
    const glm::vec2 pivot = PivotOffset();
    glm::vec3 position = transform.LocalPosition();
    float width = float(width_), height = float(height_);

    const bool left = leftAnchor.IsSet(), right = rightAnchor.IsSet();
    if (left && right) {
        const float x0 = EdgeOf(leftAnchor, space, true), x1 = EdgeOf(rightAnchor, space, true);
        width = x1 - x0;
        // Edges at 10 and 390 give a width of 380, and a centre pivot puts the position at 10 +
        // 190 = 200.
        position.x = x0 + pivot.x * width;
    } else if (left) {
        position.x = EdgeOf(leftAnchor, space, true) + pivot.x * width;
    } else if (right) {
        // The pivot lies (1 - pivot) of the width left of the right edge: edge 390, width 100 and
        // a centre pivot give 340.
        position.x = EdgeOf(rightAnchor, space, true) - (1.0f - pivot.x) * width;
    }
    const bool bottom = bottomAnchor.IsSet(), top = topAnchor.IsSet();
    if (bottom && top) {
        const float y0 = EdgeOf(bottomAnchor, space, false), y1 = EdgeOf(topAnchor, space, false);
        height = y1 - y0;
        position.y = y0 + pivot.y * height;
    } else if (bottom) {
        position.y = EdgeOf(bottomAnchor, space, false) + pivot.y * height;
    } else if (top) {
        position.y = EdgeOf(topAnchor, space, false) - (1.0f - pivot.y) * height;
    }
    if (position != transform.LocalPosition()) transform.SetLocalPosition(position);
    // Rounds to whole units. When the edges meet or cross, SetDimensions raises the size to its
    // minimum.
    SetDimensions(int(std::lround(width)), int(std::lround(height)));
}

UIPanel* UIWidget::Panel() const {
    return UIPanel::Find(GetTransform());
}

void UIWidget::CopyWidgetSettings(UIWidget& to) const {
    to.SetDimensions(width_, height_);
    to.SetPivot(pivot_);
    to.SetDepth(depth_);
    to.SetColor(color_);
    to.SetCollider(collider_);
}

Component* UIWidget::CloneOnto(GameObject& object) const {
    auto* copy = object.AddComponent<UIWidget>();
    CopyWidgetSettings(*copy);
    return copy;
}

const UIGeometry& UIWidget::Geometry() {
    if (changed_) {
        // Cleared before filling, so that a MarkAsChanged made by OnFill or onPostFill survives
        // and causes another refill on the next call.
        changed_ = false;
        // Emptied first, or the quads and the edits of onPostFill would pile up with each refill.
        geometry_.Clear();
        OnFill(geometry_);
        if (onPostFill) onPostFill(*this, geometry_);
        ++fillCount_;
    }
    return geometry_;
}

} // namespace engine
