#pragma once

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/ui/UIEventHandler.h"

#include <any>

namespace engine {

// Callbacks for one object's touch events, added by the screens and helpers
// that care about the object (several may listen to one event), with a free
// `parameter` the callbacks can read back. Clicks and long presses are
// reported only while the object's collider is enabled, so a hidden or
// switched-off button never fires.
class UIEventListener : public Component, public UIEventHandler {
public:
    // The object's listener, added when missing.
    static UIEventListener* Get(GameObject& object);

    std::any parameter;

    ListenerList<GameObject&, bool> onPress;
    ListenerList<GameObject&> onClick;
    ListenerList<GameObject&> onDoubleClick;
    ListenerList<GameObject&> onLongPress;
    ListenerList<GameObject&, bool> onSelect;
    ListenerList<GameObject&, bool> onHover;
    ListenerList<GameObject&> onDragStart;
    ListenerList<GameObject&, glm::vec2> onDrag;
    ListenerList<GameObject&, GameObject*> onDragOver;
    ListenerList<GameObject&, GameObject*> onDragOut;
    ListenerList<GameObject&> onDragEnd;
    ListenerList<GameObject&, GameObject*> onDrop;
    ListenerList<GameObject&, float> onScroll;

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnLongPress() override;
    void OnSelect(bool selected) override;
    void OnHover(bool hovered) override;
    void OnDragStart() override;
    void OnDrag(glm::vec2 delta) override;
    void OnDragOver(GameObject* dragged) override;
    void OnDragOut(GameObject* dragged) override;
    void OnDragEnd() override;
    void OnDrop(GameObject* dragged) override;
    void OnScroll(float delta) override;

private:
    bool ColliderEnabled() const;
};

} // namespace engine
