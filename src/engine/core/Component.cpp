/*
 * Turns changes of the enabled flag into hooks, and passes routines and destruction on to the
 * current world. gameObject_ is null until the game object takes the component in, so a subclass
 * constructor must not call these methods. enabledCalled_ is shared with GameObject's activation
 * code and pairs the hooks, so that OnDisable runs only to close an earlier OnEnable.
 */
#include "engine/core/Component.h"

#include "engine/system/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    if (this == &gameObject_->GetTransform()) {
        Log::Warning("a transform cannot be disabled");
        return;
    }
    enabled_ = enabled;
    // On an inactive object only the flag changes; GameObject::ActivateComponents reads it when
    // the object wakes.
    if (IsDestroying() || !gameObject_->ActiveInHierarchy()) return;
    if (enabled) {
        if (!enabledCalled_) {
            // Set before the hook, so that an OnEnable that disables its own component still gets
            // its OnDisable.
            enabledCalled_ = true;
            GuardHook(*this, "OnEnable", [this] { OnEnable(); });
            World::Current().QueueStart(*this);
        }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        GuardHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

bool Component::IsActiveAndEnabled() const {
    // enabledCalled_ makes this false during a first Awake, when the component is enabled but
    // OnEnable has not begun.
    return enabled_ && enabledCalled_ && !IsDestroying() && gameObject_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { World::Current().Routines().Stop(id, *this); }

void Component::StopAllRoutines() { World::Current().Routines().StopAll(*this); }

void Component::MarkDestroying() {
    if (this == &gameObject_->GetTransform()) {
        Log::Warning("a transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    // The flag takes effect at once, while the component itself stays in place until the world
    // handles its queue.
    SetDestroyingFlag();
    World::Current().QueueDestroy(*this);
}

} // namespace engine
