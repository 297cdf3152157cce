#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/system/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// Teardown hooks may destroy further objects, which are swept in another
// round; hooks that keep creating and destroying objects for ever are cut off
// here instead of hanging the frame.
constexpr int MaxSweepRounds = 64;

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectSubtree(*object.ChildAt(i), out);
}

} // namespace

World::World() = default;

World::~World() { DestroyAll(); }

World& World::Current() { return Engine::Current().GetWorld(); }

GameObject* World::CreateGameObject(std::string name, Scene& scene, Transform* parent) {
    Scene* home = parent ? &parent->GetGameObject().GetScene() : &scene;
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), home));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    if (parent && parent->GetGameObject().IsDestroying()) {
        // Made for an object that goes at the end of this frame: it goes too,
        // on its own (a dying hierarchy takes no new children).
        Object::Destroy(raw);
    } else if (parent) {
        raw->GetTransform().SetParent(parent, false);
    }
    raw->RefreshActive();
    return raw;
}

template <typename Hook>
void World::ForEachRunningComponent(Hook hook, bool (*wanted)(const Component&)) {
    // Objects and components added by a hook are appended past `count` and
    // wait for the next walk; nothing is removed before the sweep.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* object = objects_[i].get();
        if (!object->activeInHierarchy_ || object->IsDestroying()) continue;
        const std::size_t componentCount = object->components_.size();
        for (std::size_t j = 0; j < componentCount; ++j) {
            Component* component = object->components_[j].get();
            if (component->started_ && (!wanted || wanted(*component)) && component->IsActiveAndEnabled())
                hook(*component);
        }
    }
}

void World::RunStarts() {
    std::vector<Ref<Component>> pending;
    pending.swap(pendingStarts_);
    for (const Ref<Component>& ref : pending) {
        Component* component = ref.Get();
        if (!component) continue;
        component->startPending_ = false;
        // A component disabled meanwhile is queued again by its next OnEnable.
        if (component->started_ || !component->IsActiveAndEnabled()) continue;
        component->started_ = true;
        GuardHook(*component, "Start", [&] { component->Start(); });
    }
}

void World::RunFixedUpdates() {
    ForEachRunningComponent(
        [](Component& component) { GuardHook(component, "FixedUpdate", [&] { component.FixedUpdate(); }); },
        [](const Component& component) { return component.hasFixedUpdate_; });
}

void World::RunUpdates() {
    ForEachRunningComponent(
        [](Component& component) { GuardHook(component, "Update", [&] { component.Update(); }); });
}

void World::RunLateUpdates() {
    ForEachRunningComponent(
        [](Component& component) { GuardHook(component, "LateUpdate", [&] { component.LateUpdate(); }); });
}

template <typename Hook>
void World::ForEachActiveComponent(Hook hook) {
    // Started or not: notifications reach every enabled component that is
    // part of an active object.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* object = objects_[i].get();
        for (std::size_t j = 0; j < object->components_.size(); ++j) {
            Component* component = object->components_[j].get();
            if (component->IsActiveAndEnabled()) hook(*component);
        }
    }
}

void World::BroadcastApplicationPause(bool paused) {
    ForEachActiveComponent([paused](Component& component) {
        GuardHook(component, "OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    });
}

void World::BroadcastApplicationQuit() {
    ForEachActiveComponent([](Component& component) {
        GuardHook(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
    });
}

void World::QueueStart(Component& component) {
    if (component.startPending_ || component.started_) return;
    component.startPending_ = true;
    pendingStarts_.emplace_back(&component);
}

void World::QueueDestroy(Object& object) { pendingDestroys_.emplace_back(&object); }

void World::QueueDelayedDestroy(Object& object, double seconds) {
    delayedDestroys_.push_back({Ref<Object>(&object), Time::GameTime() + seconds});
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    const double now = Time::GameTime();
    std::vector<Ref<Object>> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& delayed) {
        if (!delayed.object) return true;
        // The same slack as timed routine waits, for frame times that do not
        // add up exactly.
        if (delayed.dueGameTime > now + 1e-6) return false;
        due.push_back(delayed.object);
        return true;
    });
    for (const Ref<Object>& object : due) Object::Destroy(object.Get());
}

void World::TearDownComponent(Component& component) {
    GameObject& object = *component.gameObject_;
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        GuardHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
    routines_.StopAll(component);
    if (component.awoken_) GuardHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.tornDown_ = true;
    auto& list = object.components_;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    assert(found != list.end());
    list.erase(found);
}

void World::TearDownObject(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // Parents before children, each object's components in the order added:
    // first every OnDisable, then every OnDestroy, so that no OnDestroy sees
    // a sibling that still believes it is enabled.
    for (GameObject* object : subtree) {
        for (std::size_t j = 0; j < object->components_.size(); ++j) {
            Component* component = object->components_[j].get();
            if (component->enabledCalled_) {
                component->enabledCalled_ = false;
                GuardHook(*component, "OnDisable", [&] { component->OnDisable(); });
            }
        }
        object->activeInHierarchy_ = false;
    }
    for (GameObject* object : subtree) {
        for (std::size_t j = 0; j < object->components_.size(); ++j) {
            Component* component = object->components_[j].get();
            routines_.StopAll(*component);
            if (component->awoken_ && !component->tornDown_) {
                GuardHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
            }
            component->tornDown_ = true;
        }
        object->tornDown_ = true;
    }
    root.GetTransform().DetachFromParent();
}

std::size_t World::Sweep() {
    std::size_t freed = 0;
    for (int round = 0; round < MaxSweepRounds && !pendingDestroys_.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroys_);
        for (const Ref<Object>& ref : batch) {
            Object* target = ref.Get();
            if (!target) continue;
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                if (!object->tornDown_) TearDownObject(*object);
            } else if (auto* component = static_cast<Component*>(target); !component->tornDown_) {
                if (!component->gameObject_->tornDown_) TearDownComponent(*component);
            }
        }
        const std::size_t before = objects_.size();
        // Take the torn-down objects out before freeing them: their
        // destructors must find the list consistent.
        std::vector<std::unique_ptr<GameObject>> dead;
        auto kept =
            std::stable_partition(objects_.begin(), objects_.end(), [](const auto& o) { return !o->tornDown_; });
        std::move(kept, objects_.end(), std::back_inserter(dead));
        objects_.erase(kept, objects_.end());
        freed += before - objects_.size();
        dead.clear();
    }
    if (!pendingDestroys_.empty()) {
        Log::Warning("teardown hooks keep destroying objects; the rest is swept next frame");
    }
    return freed;
}

void World::DestroySceneObjects(const Scene& scene) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (&object->GetScene() == &scene && !object->GetTransform().Parent()) Object::Destroy(object);
    }
}

void World::DestroyAll() {
    for (int round = 0; round < MaxSweepRounds && !objects_.empty(); ++round) {
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject* object = objects_[i].get();
            if (!object->GetTransform().Parent()) Object::Destroy(object);
        }
        Sweep();
    }
    // Whatever the hooks still made is freed without hooks.
    routines_.StopEverything();
    objects_.clear();
    pendingStarts_.clear();
    pendingDestroys_.clear();
    delayedDestroys_.clear();
}

} // namespace engine
