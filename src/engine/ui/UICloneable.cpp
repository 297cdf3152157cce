/*
 * Copies an object tree from the top down: each copy gets its pose, layer and the components that
 * implement UICloneable before its children are cloned under it, and other components are left
 * out.
 */
#include "engine/ui/UICloneable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* UICloneable::CloneTree(const GameObject& source, Transform* parent) {
    GameObject* copy = GameObject::Create(source.Name(), parent);
    const Transform& from = source.GetTransform();
    copy->GetTransform().SetLocalPose(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
    copy->SetLayer(source.Layer());
    for (std::size_t i = 0; i < source.ComponentCount(); ++i) {
        const Component* component = source.ComponentAt(i);
        if (component->IsDestroying()) continue;
        if (const auto* cloneable = dynamic_cast<const UICloneable*>(component)) {
            Component* cloned = cloneable->CloneOnto(*copy);
            cloned->SetEnabled(component->Enabled());
        }
    }
    for (std::size_t i = 0; i < source.ChildCount(); ++i) CloneTree(*source.ChildAt(i), &copy->GetTransform());
    // Set last, so the copy of an inactive object is complete before it is switched off.
    copy->SetActive(source.ActiveSelf());
    return copy;
}

} // namespace engine
