#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEventHandler.h"

#include <any>
#include <functional>

namespace engine {

// Callbacks for one object's touch events, set by the screen that owns the
// object, with a free `parameter` the callbacks can read back.
class UIEventListener : public Component, public UIEventHandler {
public:
    using Handler = std::function<void(GameObject&)>;

    // The object's listener, added when missing.
    static UIEventListener* Get(GameObject& object);

    std::any parameter;

    std::function<void(GameObject&, bool)> onPress;
    Handler onClick;
    Handler onDoubleClick;
    Handler onLongPress;
    std::function<void(GameObject&, bool)> onSelect;
    std::function<void(GameObject&, bool)> onHover;
    Handler onDragStart;
    std::function<void(GameObject&, glm::vec2)> onDrag;
    std::function<void(GameObject&, GameObject*)> onDragOver;
    std::function<void(GameObject&, GameObject*)> onDragOut;
    Handler onDragEnd;
    std::function<void(GameObject&, GameObject*)> onDrop;
    std::function<void(GameObject&, float)> onScroll;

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
};

} // namespace engine
