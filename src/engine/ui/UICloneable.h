#pragma once

namespace engine {

class Component;
class GameObject;
class Transform;

// A UI component that can copy itself onto another object, so that UI trees
// can be cloned at run time (drag-and-drop copies, list items).
class UICloneable {
public:
    virtual ~UICloneable() = default;
    // Adds a component with the same settings to `object` and returns it.
    virtual Component* CloneOnto(GameObject& object) const = 0;

    // A copy of `source` with its children and cloneable components under
    // `parent` (its local pose, name, layer and active flag kept).
    static GameObject* CloneTree(const GameObject& source, Transform* parent);
};

} // namespace engine
