#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace engine {

class Input;
class UIEventHandler;

// Turns touches and the mouse into UI events for the front-most widget with
// a collider under each finger: press, release, click, double click, long
// press, select, hover, drag start, drag, drag over, drag out, drag end and
// drop. Positions are screen pixels from the bottom-left (as the input
// reports them); the camera maps them into the UI's world space.
//
// The first enabled camera is the one that the static accessors describe
// (`Main`); the state of the touch being handled is open to the handlers
// through `CurrentTouch`, so that drag-and-drop can hand a touch over to
// another object.
class UICamera : public Component {
public:
    enum class ControlScheme { Mouse, Touch, Controller };

    struct TouchState {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 lastPosition{0.0f};
        glm::vec2 delta{0.0f};
        // Movement since the press.
        glm::vec2 totalDelta{0.0f};
        // Under the finger now, pressed at first, receiving the drag, and
        // under the finger at the last drag-over.
        Ref<GameObject> current, pressed, dragged, last;
        double pressTime = 0.0;
        bool pressStarted = false;
        bool dragStarted = false;
        bool longPressed = false;
    };

    UICamera();
    ~UICamera() override;

    // Movement (pixels) before a press becomes a drag, and up to which a
    // release still clicks; a touch screen needs more slack than a mouse.
    float touchDragThreshold = 10.0f;
    float mouseDragThreshold = 4.0f;
    float touchClickThreshold = 40.0f;
    float mouseClickThreshold = 10.0f;
    // Seconds of holding still before a long press.
    float longPressDelay = 0.5f;
    // Seconds between two clicks that make a double click.
    float doubleClickInterval = 0.25f;
    // Object layers whose widgets receive events (bit n = layer n); a
    // widget on another layer is hit but gets nothing, and with no bit set
    // the camera delivers no touches at all (scenes lock input this way).
    std::uint32_t eventReceiverMask = 0xFFFFFFFFu;
    // The part of the screen this camera's UI is meant for, normalised (0..1
    // from the bottom-left); scenes keep a fixed aspect with it. The UI root
    // on the camera's object draws only inside it, and the camera takes no
    // touches outside it.
    Rect viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    // The viewport on a screen of that size, in logical pixels, y down (as
    // draw lists clip); none while it covers the whole screen.
    std::optional<Rect> ViewportClip(glm::vec2 screenSize) const;
    // Whether a screen point (bottom-left origin) lies inside the viewport.
    bool InViewport(glm::vec2 screen) const;

    // One frame of the engine's input (the camera's Update does this).
    void ProcessInput(const Input& input);
    // The steps of one touch, for code and tests that drive the UI directly.
    void TouchDown(int id, glm::vec2 screen);
    void TouchMove(int id, glm::vec2 screen);
    void TouchUp(int id, glm::vec2 screen, bool canceled = false);
    void MouseMove(glm::vec2 screen);
    // Fires the long presses that are due.
    void CheckLongPresses();

    // The object of the front-most collider widget at a screen point.
    GameObject* Raycast(glm::vec2 screen) const;
    // A screen point (logical pixels, bottom-left origin) in the UI's world
    // space, and back.
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    // The logical screen the UI draws on.
    glm::vec2 ScreenSize() const;
    // A window point as the input reports it (window pixels, bottom-left
    // origin) on the logical screen, which the device letterboxes into the
    // window.
    glm::vec2 WindowToScreen(glm::vec2 window, glm::vec2 windowSize) const;
    // The way back: a logical screen point as a window point.
    glm::vec2 ScreenToWindow(glm::vec2 screen, glm::vec2 windowSize) const;

    static UICamera* Main();
    // The enabled cameras, the main one first; each takes every touch.
    static const std::vector<UICamera*>& All();
    // The camera delivering the event being handled (else the main one).
    static UICamera* Current();
    static TouchState* CurrentTouch();
    static int CurrentTouchId();
    const TouchState* GetTouch(int id) const;
    // Fingers (and the pressed mouse button) down now.
    int TouchCount() const { return int(touches_.size()); }
    int DragCount() const;

    GameObject* HoveredObject() const { return hovered_.Get(); }
    GameObject* SelectedObject() const { return selected_.Get(); }
    void SetSelectedObject(GameObject* object);
    // The hovered object, else the pressed one of the current touch.
    GameObject* HighlightedObject() const;
    ControlScheme CurrentScheme() const { return scheme_; }
    glm::vec2 LastEventPosition() const { return lastEventPosition_; }
    // The last touch in the UI's world space; handlers may move it (a list
    // that takes over a gesture starts it where the finger went down).
    glm::vec3 LastWorldPosition() const { return lastWorldPosition_; }
    void SetLastWorldPosition(const glm::vec3& position) { lastWorldPosition_ = position; }

    // Sends one event to the handlers on an object.
    static void Notify(GameObject* object, const std::function<void(UIEventHandler&)>& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    TouchState& Begin(int id, glm::vec2 screen);
    float DragThreshold(int id) const;
    float ClickThreshold(int id) const;

    std::map<int, TouchState> touches_;
    struct Click {
        double time = 0.0;
        Ref<GameObject> object;
    };
    std::map<int, Click> lastClick_;
    Ref<GameObject> hovered_, selected_;
    ControlScheme scheme_ = ControlScheme::Touch;
    glm::vec2 lastEventPosition_{0.0f};
    glm::vec3 lastWorldPosition_{0.0f};
    glm::vec2 lastMouse_{-1.0f};
    int currentTouchId_ = 0;
    TouchState* currentTouch_ = nullptr;
};

} // namespace engine
