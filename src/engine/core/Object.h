#pragma once

#include <memory>

namespace engine {

// The base of everything that lives in a scene: game objects and their
// components. An object has an instance id that is never reused in the
// process, and a life token that weak handles (`Ref<T>`) watch, so a holder
// can tell whether the object is still there without owning it.
//
// Objects are owned by the engine (a game object by its scene, a component by
// its game object); code that keeps one across frames keeps a `Ref<T>`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int InstanceId() const { return instanceId_; }
    // True from the moment `Destroy` was called on it (or on its game object)
    // until it is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Destroys a game object (with its children and components) or removes a
    // component. The object stays usable until the end of the current frame,
    // when it is torn down (OnDisable, OnDestroy) and freed; lists being walked
    // in this frame are never changed under the walker. A null object is
    // ignored.
    static void Destroy(Object* object);
    // The same once `seconds` of game time have passed (at the end of the
    // first frame that reaches them). An object freed meanwhile is skipped.
    static void Destroy(Object* object, double seconds);

protected:
    Object();

    // Marks the object (and what it owns) for the end-of-frame sweep.
    virtual void MarkDestroying() = 0;
    void SetDestroyingFlag() { destroying_ = true; }

private:
    template <typename T>
    friend class Ref;
    friend class GameObject;
    friend class World;

    int instanceId_;
    bool destroying_ = false;
    // Points back at this object until it is freed; Ref<T> holds a share.
    std::shared_ptr<Object*> token_;
};

} // namespace engine
