#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UIEventHandler.h"

#include <vector>

namespace engine {

// An item the player picks up and drops elsewhere. A drag starts once the
// touch moves past the camera's threshold (or, with the press-and-hold
// restriction, once it has been held for `pressAndHoldDelay`); the item, or
// a clone of it with `cloneOnDrag`, then travels under the drag layer with
// the finger and stops taking touches so that the drop target under the
// finger receives the drag-over and drop events. On release it lands in
// the drop container under the finger, or returns where it came from (a
// clone without a container is destroyed).
//
// The steps are virtual so that items with their own drag copies can
// replace them.
class UIDragScrollView;

class UIDragDropItem : public Component, public UIEventHandler, public UICloneable {
public:
    enum class Restriction { None, Horizontal, Vertical, PressAndHold };

    UIDragDropItem();
    ~UIDragDropItem() override;

    Restriction restriction = Restriction::None;
    bool cloneOnDrag = false;
    float pressAndHoldDelay = 1.0f;
    bool interactable = true;

    bool IsPressed() const { return pressed_; }
    bool IsDragging() const { return dragging_; }
    // The item this one was cloned from (for clones), else null.
    UIDragDropItem* Source() const { return source_.Get(); }
    // Items being dragged now.
    static const std::vector<UIDragDropItem*>& DraggedItems();

    // Starts the drag (with a clone when cloning); returns the item that moves.
    UIDragDropItem* StartDragging();
    // Ends a drag over `surface` (none: nowhere).
    void StopDragging(GameObject* surface);

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(glm::vec2 delta) override;
    void OnDragEnd() override;
    Component* CloneOnto(GameObject& object) const override;

protected:
    void Update() override;

    virtual void OnDragDropStart();
    virtual void OnDragDropMove(glm::vec2 delta);
    virtual void OnDragDropRelease(GameObject* surface);
    virtual void OnDragDropEnd();

    // The touch that holds the item, by id.
    int touchId_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    double dragStartTime_ = 0.0;
    Ref<Transform> parent_;
    glm::vec3 startPosition_{0.0f};
    Ref<UIDragDropItem> source_;
    std::vector<Ref<UIDragScrollView>> pausedScrolling_;

private:
    void SetColliders(bool enabled);
};

} // namespace engine
