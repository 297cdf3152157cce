#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <any>
#include <functional>

namespace engine {

// Where dragged items may land: an item released over this object (or a
// child of it) is put under `reparentTarget` (the container itself when
// unset).
//
// Screens that keep their items in place learn of drags instead: `onDragged`
// hears of a drag that starts out of the container, `onDropped` of one that
// ends over it, each with the dragged object; `current` names the container
// concerned only while such a callback runs (it is null otherwise), and
// `parameter` is the screen's own value for the container (a slot index).
class UIDragDropContainer : public Component {
public:
    Ref<Transform> reparentTarget;
    std::function<void(GameObject&)> onDragged;
    std::function<void(GameObject&)> onDropped;
    std::any parameter;
    static inline UIDragDropContainer* current = nullptr;

    // The object's container, added when missing.
    static UIDragDropContainer* Get(GameObject& object) {
        if (auto* found = object.GetComponent<UIDragDropContainer>()) return found;
        return object.AddComponent<UIDragDropContainer>();
    }
    static UIDragDropContainer* Get(Component& component) { return Get(component.GetGameObject()); }

    ~UIDragDropContainer() override {
        if (current == this) current = nullptr;
    }

    Transform& Target() { return reparentTarget.IsAlive() ? *reparentTarget.Get() : GetTransform(); }

protected:
    void Start() override {
        if (!reparentTarget) reparentTarget = &GetTransform();
    }
};

} // namespace engine
