#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

// What the UI camera tells the components of the object a touch concerns.
// A component that wants touches derives from this as well as from
// Component; the camera reaches it on the widget's object (which needs a
// collider). Every hook is optional.
class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;

    virtual void OnPress(bool pressed) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    // Once a press has lasted the camera's long-press delay without a drag.
    virtual void OnLongPress() {}
    // The object became (or stopped being) the selected one.
    virtual void OnSelect(bool selected) {}
    // A mouse pointer came over the object or left it.
    virtual void OnHover(bool hovered) {}
    virtual void OnDragStart() {}
    // Movement of the touch in screen pixels (y up) since the last event.
    virtual void OnDrag(glm::vec2 delta) {}
    // Something dragged (`dragged`) came over this object or left it.
    virtual void OnDragOver(GameObject* dragged) {}
    virtual void OnDragOut(GameObject* dragged) {}
    virtual void OnDragEnd() {}
    // A drag ended over this object.
    virtual void OnDrop(GameObject* dragged) {}
    virtual void OnScroll(float delta) {}
};

} // namespace engine
