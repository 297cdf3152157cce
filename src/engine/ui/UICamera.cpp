/*
 * Finds the widget under each pointer and sends it UI events, frame by frame. Update hands the
 * engine's input to ProcessInput, which maps window points to the logical screen and drives
 * TouchDown, TouchMove and TouchUp, then the hover, wheel and long-press steps. A touch lives in
 * touches_ from its press to its release, and moves or releases for an id without an entry are
 * ignored. While a step runs, a Delivering scope and currentTouch_ let handlers find the camera
 * and touch at work. Enabled cameras share one list, whose front is the main one.
 */
#include "engine/ui/UICamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// A static inside the function is built on first use, so the list is ready whatever the order in
// which other statics are set up. It keeps the order of enabling, so a camera that is disabled and
// enabled again goes to the back.
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cameras;
    return cameras;
}

UICamera* delivering = nullptr;

// Marks the camera and touch being handled for the handlers' accessors.
struct Delivering {
    // Kept so that scopes nest: if a handler selects an object on another camera, that one is
    // current during the call and the outer one is again afterwards.
    UICamera* previous;
    explicit Delivering(UICamera* camera) : previous(delivering) { delivering = camera; }
    ~Delivering() { delivering = previous; }
};

} // namespace

UICamera::UICamera() = default;

// The list and `delivering` hold plain pointers, so both must let go of the camera here.
UICamera::~UICamera() {
    std::erase(Cameras(), this);
    if (delivering == this) delivering = nullptr;
}

void UICamera::OnEnable() {
    if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end()) Cameras().push_back(this);
}

void UICamera::OnDisable() {
    std::erase(Cameras(), this);
}

UICamera* UICamera::Main() {
    return Cameras().empty() ? nullptr : Cameras().front();
}

const std::vector<UICamera*>& UICamera::All() {
    return Cameras();
}

UICamera* UICamera::Current() {
    return delivering ? delivering : Main();
}

// Null between touch steps and during the hover and wheel events of ProcessInput, because the
// steps clear currentTouch_ before they return.
UICamera::TouchState* UICamera::CurrentTouch() {
    UICamera* camera = Current();
    return camera ? camera->currentTouch_ : nullptr;
}

// The id is not reset after a step, so between steps it still names the last touch handled.
// Without a camera it is 0.
int UICamera::CurrentTouchId() {
    UICamera* camera = Current();
    return camera ? camera->currentTouchId_ : 0;
}

// The pointer leads into touches_, so it holds only until that touch is released.
const UICamera::TouchState* UICamera::GetTouch(int id) const {
    auto found = touches_.find(id);
    return found == touches_.end() ? nullptr : &found->second;
}

int UICamera::DragCount() const {
    return int(std::count_if(touches_.begin(), touches_.end(), [](const auto& t) { return t.second.dragStarted; }));
}

void UICamera::SetSelectedObject(GameObject* object) {
    if (selected_.Get() == object) return;
    Delivering scope(this);
    GameObject* previous = selected_.Get();
    // Stored before the events go out, so handlers that ask for SelectedObject see the new object,
    // and selecting it again from a handler returns at once.
    selected_ = object;
    Notify(previous, [](UIEventHandler& h) { h.OnSelect(false); });
    Notify(object, [](UIEventHandler& h) { h.OnSelect(true); });
}

GameObject* UICamera::HighlightedObject() const {
    if (GameObject* hovered = hovered_.Get()) return hovered;
    return currentTouch_ ? currentTouch_->pressed.Get() : nullptr;
}

void UICamera::Notify(GameObject* object, const std::function<void(UIEventHandler&)>& event) {
    if (!object || object->IsDestroying() || !object->ActiveInHierarchy()) return;
    // The handlers are gathered before the first call, so components added by one of them do not
    // disturb the loop. A handler that an earlier one disables during the event still gets it.
    std::vector<UIEventHandler*> handlers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<UIEventHandler*>(component)) handlers.push_back(handler);
    }
    // Components stay allocated until the end of the frame even if a
    // handler destroys them, so the list stays valid.
    for (UIEventHandler* handler : handlers) event(*handler);
}

// The device's logical size comes first, then that of the first root; with neither, a fixed 720 by
// 1280 is used.
glm::vec2 UICamera::ScreenSize() const {
    if (RenderSystem* system = RenderSystem::Current())
        return {float(system->Device().LogicalWidth()), float(system->Device().LogicalHeight())};
    const auto& roots = UIRoot::All();
    return roots.empty() ? glm::vec2(720.0f, 1280.0f) : roots.front()->ScreenSize();
}

glm::vec2 UICamera::WindowToScreen(glm::vec2 window, glm::vec2 windowSize) const {
    const glm::vec2 logical = ScreenSize();
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f || windowSize == logical) return window;
    // The smaller ratio fits the whole logical screen into the window, and the space left over is
    // split into two equal borders. A 720 by 1280 screen in a 1440 by 1280 window gets scale
    // min(2, 1) = 1 and border (360, 0), so window x 360 becomes screen x 0.
    const float scale = std::min(windowSize.x / logical.x, windowSize.y / logical.y);
    const glm::vec2 border = (windowSize - logical * scale) * 0.5f;
    return (window - border) / scale;
}

glm::vec2 UICamera::ScreenToWindow(glm::vec2 screen, glm::vec2 windowSize) const {
    const glm::vec2 logical = ScreenSize();
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f || windowSize == logical) return screen;
    // Must use the same scale and border as WindowToScreen, or a point would not survive the round
    // trip.
    const float scale = std::min(windowSize.x / logical.x, windowSize.y / logical.y);
    const glm::vec2 border = (windowSize - logical * scale) * 0.5f;
    return screen * scale + border;
}

// One world unit is one logical pixel and the origin is the screen's centre: on 720 by 1280, (360,
// 640) gives (0, 0).
glm::vec3 UICamera::ScreenToWorld(glm::vec2 screen) const {
    const glm::vec2 size = ScreenSize();
    return {screen.x - size.x * 0.5f, screen.y - size.y * 0.5f, 0.0f};
}

glm::vec2 UICamera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec2 size = ScreenSize();
    return {world.x + size.x * 0.5f, world.y + size.y * 0.5f};
}

std::optional<Rect> UICamera::ViewportClip(glm::vec2 screenSize) const {
    // On a screen 1000 pixels high, y 0.1 and height 0.8 reach up to 0.9, so the clip starts (1 -
    // 0.9) * 1000 = 100 pixels from the top.
    const Rect& v = viewportRect;
    if (v.x <= 0.0f && v.y <= 0.0f && v.Right() >= 1.0f && v.Bottom() >= 1.0f) return std::nullopt;
    // Normalised and bottom-up to pixels and top-down, kept on the screen.
    const Rect pixels{v.x * screenSize.x, (1.0f - v.Bottom()) * screenSize.y, v.width * screenSize.x,
                      v.height * screenSize.y};
    return Rect::Intersect(pixels, {0.0f, 0.0f, screenSize.x, screenSize.y});
}

bool UICamera::InViewport(glm::vec2 screen) const {
    const glm::vec2 size = ScreenSize();
    // Guards the division below; on an empty screen no point counts as inside.
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    return viewportRect.Contains(screen.x / size.x, screen.y / size.y);
}

GameObject* UICamera::Raycast(glm::vec2 screen) const {
    if (!InViewport(screen)) return nullptr;
    const glm::vec3 world = ScreenToWorld(screen);
    const auto& roots = UIRoot::All();
    // Later roots draw over earlier ones.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (!(*it)->IsActiveAndEnabled()) continue;
        if (UIWidget* widget = (*it)->HitTest(world)) {
            GameObject& object = widget->GetGameObject();
            // The search ends at the first widget hit, even if the mask rejects it, so that widget
            // still shields what lies behind. With mask 5 (binary 101), layer 2 passes and layer 1
            // gives null.
            return (eventReceiverMask >> object.Layer()) & 1u ? &object : nullptr;
        }
    }
    return nullptr;
}

float UICamera::DragThreshold(int id) const {
    return id < 0 ? mouseDragThreshold : touchDragThreshold;
}

float UICamera::ClickThreshold(int id) const {
    return id < 0 ? mouseClickThreshold : touchClickThreshold;
}

// Creates the entry if the id is new, which is why TouchMove and TouchUp check for it first. Map
// entries stay in place while others come and go, so currentTouch_ may point at this one until it
// is erased. Negative ids mean the mouse, here and in the thresholds.
UICamera::TouchState& UICamera::Begin(int id, glm::vec2 screen) {
    TouchState& touch = touches_[id];
    touch.id = id;
    currentTouchId_ = id;
    currentTouch_ = &touch;
    lastEventPosition_ = screen;
    lastWorldPosition_ = ScreenToWorld(screen);
    scheme_ = id < 0 ? ControlScheme::Mouse : ControlScheme::Touch;
    return touch;
}

void UICamera::TouchDown(int id, glm::vec2 screen) {
    Delivering scope(this);
    TouchState& touch = Begin(id, screen);
    touch.position = touch.lastPosition = screen;
    touch.delta = touch.totalDelta = glm::vec2(0.0f);
    GameObject* hit = Raycast(screen);
    // The pressed object gets the drag and the release wherever the finger goes, unless a handler
    // changes these fields; `current` and `last` follow the finger.
    touch.current = touch.pressed = touch.dragged = touch.last = hit;
    touch.pressStarted = true;
    touch.dragStarted = false;
    touch.longPressed = false;
    touch.pressTime = Time::RealtimeSinceStartup();
    Notify(hit, [](UIEventHandler& h) { h.OnPress(true); });
    // Read after OnPress, whose handlers may have moved the selection themselves. A press on empty
    // space has a null hit and so clears the selection.
    if (selected_.Get() != hit) {
        GameObject* previous = selected_.Get();
        selected_ = hit;
        Notify(previous, [](UIEventHandler& h) { h.OnSelect(false); });
        Notify(hit, [](UIEventHandler& h) { h.OnSelect(true); });
    }
    currentTouch_ = nullptr;
}

void UICamera::TouchMove(int id, glm::vec2 screen) {
    if (touches_.find(id) == touches_.end()) return;
    Delivering scope(this);
    TouchState& touch = Begin(id, screen);
    touch.lastPosition = touch.position;
    touch.delta = screen - touch.position;
    touch.position = screen;
    if (touch.delta == glm::vec2(0.0f)) {
        currentTouch_ = nullptr;
        return;
    }
    touch.totalDelta += touch.delta;
    touch.current = Raycast(screen);
    if (touch.pressStarted) {
        glm::vec2 dragDelta = touch.delta;
        // With the touch threshold of 10, two moves of 6 pixels to the right add up to 12, so the
        // second one starts the drag and the first OnDrag reports 12 rather than 6.
        if (!touch.dragStarted && glm::length(touch.totalDelta) > DragThreshold(id)) {
            touch.dragStarted = true;
            // The whole movement so far, so a dragged view keeps up with the finger.
            dragDelta = touch.totalDelta;
            Notify(touch.dragged.Get(), [](UIEventHandler& h) { h.OnDragStart(); });
            // A drag start may hand the touch to another object (a clone
            // of a dragged item); what is dragged from here on is read anew.
            GameObject* dragged = touch.dragged.Get();
            // Cast again, because the OnDragStart handlers may have changed what lies under the
            // finger.
            touch.current = Raycast(screen);
            touch.last = touch.current;
            Notify(touch.current.Get(), [dragged](UIEventHandler& h) { h.OnDragOver(dragged); });
        } else if (touch.dragStarted && touch.last.Get() != touch.current.Get()) {
            GameObject* dragged = touch.dragged.Get();
            Notify(touch.last.Get(), [dragged](UIEventHandler& h) { h.OnDragOut(dragged); });
            touch.last = touch.current;
            Notify(touch.current.Get(), [dragged](UIEventHandler& h) { h.OnDragOver(dragged); });
        }
        if (touch.dragStarted) Notify(touch.dragged.Get(), [dragDelta](UIEventHandler& h) { h.OnDrag(dragDelta); });
    }
    currentTouch_ = nullptr;
}

void UICamera::TouchUp(int id, glm::vec2 screen, bool canceled) {
    if (touches_.find(id) == touches_.end()) return;
    Delivering scope(this);
    TouchState& touch = Begin(id, screen);
    touch.lastPosition = touch.position;
    touch.delta = screen - touch.position;
    touch.totalDelta += touch.delta;
    touch.position = screen;
    // A canceled touch has nothing under it and can neither drop nor click, yet the drag end and
    // the release below still go out, so that handlers can leave their pressed or dragging state.
    touch.current = canceled ? nullptr : Raycast(screen);
    GameObject* dragged = touch.dragged.Get();
    if (touch.dragStarted) {
        Notify(touch.last.Get(), [dragged](UIEventHandler& h) { h.OnDragOut(dragged); });
        Notify(dragged, [](UIEventHandler& h) { h.OnDragEnd(); });
        // The handover of a touch during the drag (drag-and-drop) may have
        // changed what is dragged; the drop reports the object dragged now.
        dragged = touch.dragged.Get();
        if (!canceled) Notify(touch.current.Get(), [dragged](UIEventHandler& h) { h.OnDrop(dragged); });
    }
    GameObject* pressed = touch.pressed.Get();
    Notify(pressed, [](UIEventHandler& h) { h.OnPress(false); });
    // totalDelta is the net movement, so a dragged finger can still click if it ends near its
    // start: 30 pixels away is under the touch limit of 40, 50 is not. A long press uses up the
    // click.
    const bool click = !canceled && pressed && !touch.longPressed && pressed == touch.current.Get() &&
                       (!touch.dragStarted || glm::length(touch.totalDelta) < ClickThreshold(id));
    if (click) {
        const double now = Time::RealtimeSinceStartup();
        auto last = lastClick_.find(id);
        // Clicks on one object at 0, 0.2 and 0.4 seconds give a click, a double click and a click:
        // the second stores an empty Click, whose null object cannot match the third.
        const bool doubleClick = last != lastClick_.end() && last->second.object.Get() == pressed &&
                                 now - last->second.time < doubleClickInterval;
        // A third quick click starts a new pair.
        lastClick_[id] = doubleClick ? Click{} : Click{now, pressed};
        Notify(pressed, [](UIEventHandler& h) { h.OnClick(); });
        if (doubleClick) Notify(pressed, [](UIEventHandler& h) { h.OnDoubleClick(); });
    }
    // The pointer is dropped before its entry goes. The entry is erased last, so the handlers
    // above still find this touch through CurrentTouch and TouchCount.
    currentTouch_ = nullptr;
    touches_.erase(id);
}

void UICamera::MouseMove(glm::vec2 screen) {
    Delivering scope(this);
    lastEventPosition_ = screen;
    lastWorldPosition_ = ScreenToWorld(screen);
    scheme_ = ControlScheme::Mouse;
    GameObject* over = Raycast(screen);
    if (over == hovered_.Get()) return;
    GameObject* previous = hovered_.Get();
    hovered_ = over;
    Notify(previous, [](UIEventHandler& h) { h.OnHover(false); });
    Notify(over, [](UIEventHandler& h) { h.OnHover(true); });
}

void UICamera::CheckLongPresses() {
    Delivering scope(this);
    const double now = Time::RealtimeSinceStartup();
    // Ids are collected first because an OnLongPress handler may start or end touches; each is
    // looked up again before use.
    std::vector<int> due;
    for (auto& [id, touch] : touches_) {
        if (touch.pressStarted && !touch.dragStarted && !touch.longPressed && now - touch.pressTime >= longPressDelay)
            due.push_back(id);
    }
    for (int id : due) {
        auto found = touches_.find(id);
        if (found == touches_.end()) continue;
        TouchState& touch = found->second;
        // Set before the event, so that one press fires it once and TouchUp sends no click
        // afterwards.
        touch.longPressed = true;
        currentTouchId_ = id;
        currentTouch_ = &touch;
        Notify(touch.pressed.Get(), [](UIEventHandler& h) { h.OnLongPress(); });
        currentTouch_ = nullptr;
    }
}

void UICamera::ProcessInput(const Input& input) {
    const glm::vec2 window(input.ScreenSize());
    for (const Touch& touch : input.Touches()) {
        const glm::vec2 at = WindowToScreen(touch.position, window);
        switch (touch.phase) {
        case TouchPhase::Began: TouchDown(touch.fingerId, at); break;
        case TouchPhase::Moved: TouchMove(touch.fingerId, at); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended: TouchUp(touch.fingerId, at); break;
        case TouchPhase::Canceled: TouchUp(touch.fingerId, at, true); break;
        }
    }
    // A mouse without a pressed button hovers.
    const glm::vec2 mouse = WindowToScreen(input.MousePosition(), window);
    // While the left button is held lastMouse_ stays behind, so hovering catches up after the
    // release. A negative stored x, as at the start, means that the position is only recorded.
    if (mouse != lastMouse_ && !input.GetMouseButton(MouseButton::Left)) {
        if (lastMouse_.x >= 0.0f) MouseMove(mouse);
        lastMouse_ = mouse;
    }
    // The wheel scrolls what lies under the pointer.
    if (const float wheel = input.MouseScrollDelta().y; wheel != 0.0f) {
        Delivering scope(this);
        Notify(Raycast(mouse), [wheel](UIEventHandler& h) { h.OnScroll(wheel); });
    }
    CheckLongPresses();
}

void UICamera::Update() {
    if (Engine::Exists()) ProcessInput(Engine::Current().GetInput());
}

} // namespace engine
