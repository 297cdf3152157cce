/*
 * Keeps each object's active state in step with its ancestors and scene, and runs component hooks
 * when that state changes. SetActive, DontDestroyOnLoad and the walk over children all lead to
 * RefreshActive, which compares the wanted state with the cached activeInHierarchy_ and acts only
 * on a difference. Hooks may add components or flip the state again in the middle of a loop, so
 * the loops go by index and flags are read again after a hook. Destroying only marks and queues
 * here; the world does the removal.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"
#include "engine/system/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    return engine.GetWorld().CreateGameObject(std::move(name), engine.Scenes().CreationScene(), parent);
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    // The transform is put in by hand instead of through Attach, so no hook runs during
    // construction. It is the first component, and transform_ only points at it; components_ owns
    // it.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Warning(fmt::format("layer {} of '{}' is outside 0..{}; the layer stays {}", layer, name_,
                                  LayerCount - 1, layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // The object owns the component before any hook runs, so Awake can already use gameObject_.
    components_.push_back(std::move(component));
    if (IsDestroying()) {
        // Joins its object's fate without ever running.
        raw->SetDestroyingFlag();
        return;
    }
    // On an inactive object Awake waits for ActivateComponents.
    if (!activeInHierarchy_) return;
    raw->awoken_ = true;
    GuardHook(*raw, "Awake", [&] { raw->Awake(); });
    // Everything is tested again because Awake may have disabled or destroyed the component or
    // deactivated the object. enabledCalled_ is already set if Awake switched the component off
    // and on, since SetEnabled then ran OnEnable itself.
    if (raw->enabled_ && activeInHierarchy_ && !raw->enabledCalled_ && !raw->IsDestroying()) {
        raw->enabledCalled_ = true;
        GuardHook(*raw, "OnEnable", [&] { raw->OnEnable(); });
        World::Current().QueueStart(*raw);
    }
}

bool GameObject::RemoveComponent(Component* component) {
    // True means that destruction was requested; the component is still in components_ when this
    // returns.
    if (!component || component->gameObject_ != this || component == transform_) return false;
    Object::Destroy(component);
    return true;
}

GameObject* GameObject::Parent() const {
    Transform* parent = transform_->Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

std::size_t GameObject::ChildCount() const { return transform_->ChildCount(); }

GameObject* GameObject::ChildAt(std::size_t index) const { return &transform_->GetChild(index)->GetGameObject(); }

void GameObject::RefreshActive() {
    if (tornDown_) return;
    const GameObject* parent = Parent();
    // A root takes its scene's state in place of a parent's. A child with activeSelf_ true under
    // an inactive parent gets false here, and wakes when the parent's own refresh reaches it.
    const bool active = activeSelf_ && (parent ? parent->activeInHierarchy_ : scene_->IsActivated());
    // Stopping here also skips the children, whose state depends on this object only through
    // activeInHierarchy_.
    if (active == activeInHierarchy_) return;
    // Stored before the hooks run, so that they see the new state and a nested SetActive compares
    // against it.
    activeInHierarchy_ = active;
    if (active) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // The children re-evaluate against the new state; a hook above may have
    // flipped it back already, which they then follow.
    for (std::size_t i = 0; i < ChildCount(); ++i) ChildAt(i)->RefreshActive();
}

void GameObject::ActivateComponents() {
    World& world = World::Current();
    // Awake, then OnEnable, per component in order; a hook may add components
    // (they run their own hooks in AddComponent) or deactivate the object.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        // The pointer stays good when a hook adds a component and the vector grows, because the
        // vector holds unique_ptrs and not the components.
        Component* component = components_[i].get();
        if (component->IsDestroying()) continue;
        // awoken_ is not cleared on deactivation, so a later activation goes straight to OnEnable.
        if (!component->awoken_) {
            component->awoken_ = true;
            GuardHook(*component, "Awake", [&] { component->Awake(); });
        }
        if (component->enabled_ && activeInHierarchy_ && !component->enabledCalled_) {
            component->enabledCalled_ = true;
            GuardHook(*component, "OnEnable", [&] { component->OnEnable(); });
            world.QueueStart(*component);
        }
    }
}

void GameObject::DeactivateComponents() {
    World& world = World::Current();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        // Done for disabled components too, because SetEnabled(false) does not stop routines.
        world.Routines().StopAll(*component);
        if (component->enabledCalled_) {
            // Cleared so that the next activation runs OnEnable again.
            component->enabledCalled_ = false;
            GuardHook(*component, "OnDisable", [&] { component->OnDisable(); });
        }
    }
}

void GameObject::MoveToScene(Scene* scene) {
    // Changes only the scene pointer, for the whole subtree; the caller refreshes the active state
    // afterwards.
    scene_ = scene;
    for (std::size_t i = 0; i < ChildCount(); ++i) ChildAt(i)->MoveToScene(scene);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Works on the root, so passing a child keeps its whole tree.
    GameObject& root = object->GetTransform().Root().GetGameObject();
    Scene& persistent = Engine::Current().Scenes().PersistentScene();
    if (root.scene_ == &persistent) return;
    root.MoveToScene(&persistent);
    // The persistent scene is always activated; an object of a scene still
    // loading wakes up now.
    root.RefreshActive();
}

bool GameObject::IsPersistent() const { return scene_ == &Engine::Current().Scenes().PersistentScene(); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World& world = World::Current();
    for (std::size_t i = 0; i < world.ObjectCount(); ++i) {
        GameObject* object = world.ObjectAt(i);
        // With several matches, the first in the world's object order wins.
        if (!object->IsDestroying() && object->activeInHierarchy_ && object->tag_ == tag) return object;
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) {
    // For "/A/B/C" the slash is cut off and only objects without a parent are tried for "A"; "B/C"
    // is then looked up from that object's transform. A plain "A" matches at any depth.
    const bool rootOnly = !path.empty() && path.front() == '/';
    if (rootOnly) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (first.empty()) return nullptr;
    const bool wholePath = slash != std::string_view::npos;
    World& world = World::Current();
    for (std::size_t i = 0; i < world.ObjectCount(); ++i) {
        GameObject* object = world.ObjectAt(i);
        if (object->IsDestroying() || !object->activeInHierarchy_ || object->name_ != first) continue;
        if (rootOnly && object->Parent() != nullptr) continue;
        if (!wholePath) return object;
        Transform* found = object->transform_->Find(path.substr(slash + 1));
        // When the rest of the path is absent or inactive under this object, the search goes on
        // with the next one of the same name.
        if (found && found->GetGameObject().activeInHierarchy_) return &found->GetGameObject();
    }
    return nullptr;
}

void GameObject::MarkDestroying() {
    MarkSubtreeDestroying();
    // Only the top object is queued, although the whole subtree is already marked.
    World::Current().QueueDestroy(*this);
}

void GameObject::MarkSubtreeDestroying() {
    SetDestroyingFlag();
    // Sets the flag directly, since Component::MarkDestroying would refuse the transform and queue
    // each component separately.
    for (auto& component : components_) component->SetDestroyingFlag();
    for (std::size_t i = 0; i < ChildCount(); ++i) ChildAt(i)->MarkSubtreeDestroying();
}

} // namespace engine
