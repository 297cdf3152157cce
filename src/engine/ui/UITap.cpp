/*
 * Works out where a finger must land to touch an object, what a touch at a point would reach and
 * what a held finger pressed. DrawnCentre intersects the object's touch rectangle with whatever
 * limits its drawing and gives a screen point, which Reached can test against the cameras and
 * ToInput can turn into an input position. Nothing is stored here: each call reads the cameras,
 * roots, panels and widgets as they stand.
 */
#include "engine/ui/UITap.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine::UITap {

namespace {

// An axis-aligned box in the UI's world space (logical pixels, origin at the
// screen's centre, y up).
struct Box {
    float left, bottom, right, top;

    // Cutting disjoint boxes inverts the edges: 0..10 cut with 20..30 gives left 20, right 10.
    // Further cuts only raise left and lower right, so an empty box stays empty and one test at
    // the end is enough.
    bool Empty() const { return right <= left || top <= bottom; }
    Box Cut(const Box& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    // For a rotated rectangle this is the bounding box, larger than the shape itself.
    static Box Around(const std::array<glm::vec3, 4>& corners) {
        Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const glm::vec3& corner : corners) {
            box.left = std::min(box.left, corner.x);
            box.right = std::max(box.right, corner.x);
            box.bottom = std::min(box.bottom, corner.y);
            box.top = std::max(box.top, corner.y);
        }
        return box;
    }
};

// The widget whose rectangle takes the object's touches.
const UIWidget* TouchWidget(const GameObject& object) {
    const std::vector<UIWidget*> widgets = object.GetComponents<UIWidget>();
    for (const UIWidget* widget : widgets)
        if (widget->HasCollider() && widget->Enabled()) return widget;
    for (const UIWidget* widget : widgets)
        if (widget->HasCollider()) return widget;
    return widgets.empty() ? nullptr : widgets.front();
}

glm::vec2 ScreenSize(const UIRoot* root) {
    if (const UICamera* camera = UICamera::Main()) return camera->ScreenSize();
    return root ? root->ScreenSize() : glm::vec2(720.0f, 1280.0f);
}

} // namespace

// The point may still be covered by another object; passing it to Reached tells.
std::optional<glm::vec2> DrawnCentre(const GameObject& object) {
    if (object.IsDestroying() || !object.ActiveInHierarchy()) return std::nullopt;
    const UIWidget* widget = TouchWidget(object);
    if (!widget) return std::nullopt;
    const UIRoot* root = UIRoot::Find(object.GetTransform());
    const glm::vec2 size = ScreenSize(root);
    const glm::vec2 half = size * 0.5f;
    Box drawn = Box::Around(widget->WorldCorners()).Cut({-half.x, -half.y, half.x, half.y});
    // A camera on the root keeps the root's drawing inside its viewport.
    if (const UICamera* camera = root ? root->GetGameObject().GetComponent<UICamera>() : nullptr;
        camera && camera->IsActiveAndEnabled()) {
        // The viewport is in fractions of the screen, while the box is measured from the centre:
        // with a width of 720, an x of 0.25 becomes 180 - 360 = -180.
        const Rect& v = camera->viewportRect;
        drawn = drawn.Cut({v.x * size.x - half.x, v.y * size.y - half.y, v.Right() * size.x - half.x,
                           v.Bottom() * size.y - half.y});
    }
    // Clip regions nest, so the box is cut by each clipping panel up the chain, not just the
    // nearest.
    for (const UIPanel* panel = widget->Panel(); panel; panel = panel->ParentPanel())
        if (panel->Clips()) drawn = drawn.Cut(Box::Around(panel->WorldCorners()));
    if (drawn.Empty()) return std::nullopt;
    // Adding half the screen moves the origin from the centre to the bottom-left: a box from 100
    // to 200 on a 720 wide screen gives 150 + 360 = 510.
    return glm::vec2((drawn.left + drawn.right) * 0.5f + half.x, (drawn.bottom + drawn.top) * 0.5f + half.y);
}

GameObject* Reached(glm::vec2 screen) {
    for (const UICamera* camera : UICamera::All())
        if (GameObject* hit = camera->Raycast(screen)) return hit;
    return nullptr;
}

GameObject* PressedBy(int fingerId) {
    // A camera that tracks the finger but has no pressed object does not end the search.
    for (const UICamera* camera : UICamera::All())
        if (const UICamera::TouchState* touch = camera->GetTouch(fingerId))
            if (GameObject* pressed = touch->pressed.Get()) return pressed;
    return nullptr;
}

glm::vec2 ToInput(glm::vec2 screen) {
    const UICamera* camera = UICamera::Main();
    if (!camera || !Engine::Exists()) return screen;
    return camera->ScreenToWindow(screen, glm::vec2(Engine::Current().GetInput().ScreenSize()));
}

std::string Path(const GameObject& object, const std::function<bool(const GameObject&)>& top) {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        chain.push_back(at);
        // Tested after the push, so the matching ancestor is part of the path. An empty `top` must
        // not be called, as std::function would throw.
        if (top && top(*at)) break;
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

} // namespace engine::UITap
