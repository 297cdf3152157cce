#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Transform;

// A named object of a scene: a transform (always present, component 0), an
// ordered list of components, an active flag, a layer and a tag. Game objects
// are created with `Create` and owned by the engine's world; they belong to
// one scene and are destroyed with it unless they were kept across scene
// loads. Code keeps them across frames through `Ref<GameObject>`.
class GameObject final : public Object {
public:
    static constexpr int LayerCount = 32;

    // A new active object in the scene being built (inside a scene builder)
    // or else the active scene, optionally below `parent` (then in the
    // parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and its scene activated.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // 0..31; other values are refused with a warning.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Adds a component; when the object is active it is awoken and enabled
    // before this returns. The transform cannot be added twice.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // The first component of type T (or derived from it), or null.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first in sibling order.
    // Inactive objects are skipped unless `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parent, and so on up to the root.
    template <typename T>
    T* GetComponentInParent() const;
    // Same as Object::Destroy on the component (at the end of the frame).
    // The transform cannot be removed; false then, and for a component of
    // another object.
    bool RemoveComponent(Component* component);

    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const { return components_[index].get(); }

    // The parent's object, or null for a root (forwarded from the transform).
    GameObject* Parent() const;
    // The direct children in sibling order (forwarded from the transform).
    std::size_t ChildCount() const;
    GameObject* ChildAt(std::size_t index) const;

    // Keeps this object's whole hierarchy (from its root) when single scene
    // loads unload the other scenes; it moves to the persistent scene.
    static void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent() const;

    // The first component of type T on an active object of the loaded scenes,
    // in creation order of the objects; null when there is none.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The first active object with this tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    // The first active object (in creation order) with this name; a path
    // ("Panel/Ok") starts at an object of the first name and goes down
    // through direct children; a leading '/' ("/UI Root/Panel") makes the
    // first name match root objects only. Null when nothing matches.
    static GameObject* Find(std::string_view path);

protected:
    void MarkDestroying() override;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class SceneManager;

    GameObject(std::string name, Scene* scene);

    // Adopts a constructed component and runs its first hooks when active.
    void Attach(std::unique_ptr<Component> component);
    // Re-evaluates ActiveInHierarchy from the parent and scene, running the
    // enable/disable hooks here and below when it changed.
    void RefreshActive();
    void ActivateComponents();
    void DeactivateComponents();
    void MoveToScene(Scene* scene);
    void MarkSubtreeDestroying();

    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool tornDown_ = false;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs T to derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every game object already has its transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return transform_;
    } else {
        for (const auto& component : components_) {
            if (component->IsDestroying()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->IsDestroying()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (T* found = ChildAt(i)->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    found = GetComponents<T>();
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        std::vector<T*> below = ChildAt(i)->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->Parent()) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    World& world = World::Current();
    for (std::size_t i = 0; i < world.ObjectCount(); ++i) {
        GameObject* object = world.ObjectAt(i);
        if (object->IsDestroying() || (!includeInactive && !object->activeInHierarchy_)) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    World& world = World::Current();
    for (std::size_t i = 0; i < world.ObjectCount(); ++i) {
        GameObject* object = world.ObjectAt(i);
        if (object->IsDestroying() || (!includeInactive && !object->activeInHierarchy_)) continue;
        std::vector<T*> own = object->GetComponents<T>();
        found.insert(found.end(), own.begin(), own.end());
    }
    return found;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

} // namespace engine
