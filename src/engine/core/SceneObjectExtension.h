#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <type_traits>

namespace engine {

// Component lookups on scene objects, also taking a component for its object.
struct SceneObjectExtension {
    SceneObjectExtension() = delete;

    // The T component of the object; one is added when there is none.
    template <typename T>
    static T* GetAddComponent(GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return existing;
        if constexpr (std::is_same_v<T, Transform>) {
            return nullptr;  // unreachable: every object has its transform
        } else {
            return object.AddComponent<T>();
        }
    }
    template <typename T>
    static T* GetAddComponent(const Component& component) {
        return GetAddComponent<T>(component.GetGameObject());
    }

    // The first T met on the direct children of the object, looked at from
    // the last child to the first; neither the object itself nor deeper
    // objects are looked at. Children being destroyed are skipped. Null when
    // no direct child has one.
    template <typename T>
    static T* GetChildComponent(const GameObject& object) {
        for (std::size_t i = object.ChildCount(); i-- > 0;) {
            const GameObject* child = object.ChildAt(i);
            if (child->IsDestroying()) continue;
            if (T* found = child->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    static T* GetChildComponent(const Component& component) {
        return GetChildComponent<T>(component.GetGameObject());
    }

    // The object's own T, else its parent's, and so on up to the top.
    template <typename T>
    static T* GetParentComponent(const GameObject& object) {
        return object.GetComponentInParent<T>();
    }
    template <typename T>
    static T* GetParentComponent(const Component& component) {
        return GetParentComponent<T>(component.GetGameObject());
    }
};

} // namespace engine
