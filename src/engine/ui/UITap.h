#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;

// Where a finger lands to touch an object, and what a finger at a screen
// point reaches. Both go through the UI cameras' own hit test (the front-most
// collider widget of every root, then the cameras' viewports and event
// masks), so a scripted tap or a check of what covers what meets the screen
// as a player's finger does. Screen points are logical pixels from the
// bottom-left, as the cameras take touches.
namespace UITap {

// The centre of the part of the object's touch rectangle that is drawn: its
// enabled collider widget (else any collider widget, else any widget of the
// object), cut to the screen, the viewport of its root's camera and the clip
// regions of the panels above it. None when the
// object is not shown, has no widget, or nothing of the rectangle is drawn.
std::optional<glm::vec2> DrawnCentre(const GameObject& object);

// The object a touch at the screen point reaches: the first enabled camera
// (in the order they take touches) whose hit test delivers one; null when the
// touch reaches nothing (no collider there, or the front-most one sits on a
// layer no camera hands touches to now).
GameObject* Reached(glm::vec2 screen);

// The object a finger that is down now was pressed on (its touch went down on
// it), or null: what the down of a tap reached.
GameObject* PressedBy(int fingerId);

// A screen point as the engine's input reports positions: window pixels when
// the input knows its window (the cameras letterbox the logical screen into
// it), else the screen point itself.
glm::vec2 ToInput(glm::vec2 screen);

// The names from the first ancestor (the object included) for which `top`
// holds, or from the root when none does, down to the object, joined by '/'.
std::string Path(const GameObject& object, const std::function<bool(const GameObject&)>& top = {});

} // namespace UITap

} // namespace engine
