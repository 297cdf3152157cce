#pragma once

#include "engine/core/Object.h"
#include "engine/core/RoutineId.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class Routine;
class World;

// A piece of behaviour attached to one game object. Subclasses override the
// hooks they need; the engine calls them in this order (see Engine::Frame):
//
//   Awake        once, when the component first becomes part of an active
//                object (at AddComponent, or when its object is activated).
//   OnEnable     each time it becomes enabled on an active object (right after
//                Awake the first time).
//   Start        once, in the next frame's start phase, before its first
//                FixedUpdate/Update; only while enabled and active.
//   FixedUpdate  zero or more times per frame, at Time::FixedDeltaTime steps.
//   Update       once per frame.
//   LateUpdate   once per frame, after every Update and the routines.
//   OnDisable    each time it stops being enabled on an active object, and
//                before OnDestroy when it is destroyed while enabled.
//   OnDestroy    once, when it is torn down at the end of the frame in which
//                it was destroyed (only if Awake had run).
//
// Within one phase, objects are visited in creation order and each object's
// components in the order they were added.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    // A disabled component receives no per-frame hooks. The transform cannot
    // be disabled.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not being
    // destroyed.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Routines run on this component's object: they stop when the component
    // is destroyed or its object is deactivated. The routine makes its first
    // step at once, up to its first wait. Starting a routine on an inactive
    // object is refused (the id is invalid).
    RoutineId StartRoutine(Routine routine);
    // Stops a routine this component started (others' ids are ignored).
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application notifications, sent to every active and enabled component.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    void MarkDestroying() override;

private:
    friend class GameObject;
    friend class World;

    // Most components have no fixed step: the engine's own one notes that it
    // ran, and the world calls it no more. Private, so that an override
    // cannot call it and be taken for having none.
    virtual void FixedUpdate() { hasFixedUpdate_ = false; }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startPending_ = false;
    bool tornDown_ = false;
    bool hasFixedUpdate_ = true;
};

} // namespace engine

// GetComponent needs the complete GameObject; its body is in GameObject.h.
#include "engine/core/GameObject.h"
