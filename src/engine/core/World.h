#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class Transform;

// Every live game object of the engine, in creation order, and the per-frame
// walks over their components. The world owns the objects; a scene is the
// group an object belongs to (unloading a scene destroys its objects).
//
// Walks never see a list change under them: objects and components created
// during a walk are appended and wait for the next walk, and destruction only
// marks objects until `Sweep` frees them at the end of the frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running engine (asserts that an engine exists).
    static World& Current();

    GameObject* CreateGameObject(std::string name, Scene& scene, Transform* parent);

    std::size_t ObjectCount() const { return objects_.size(); }
    GameObject* ObjectAt(std::size_t index) const { return objects_[index].get(); }

    // Frame phases (Engine::Frame calls them in order).
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    // Tears down and frees everything destroyed so far (also what the
    // teardown hooks destroy in turn). Returns the number of objects freed.
    std::size_t Sweep();
    // Marks every object of the scene destroyed.
    void DestroySceneObjects(const Scene& scene);
    // Destroys every object now, with its hooks (engine shutdown).
    void DestroyAll();

    RoutineRunner& Routines() { return routines_; }

    // Bookkeeping called by objects and components.
    void QueueStart(Component& component);
    void QueueDestroy(Object& object);
    void QueueDelayedDestroy(Object& object, double seconds);
    // Destroys the objects whose delay ran out (before the sweep).
    void RunDelayedDestroys();

private:
    // Started, enabled components of active objects (and, given `wanted`,
    // only those it accepts, asked first).
    template <typename Hook>
    void ForEachRunningComponent(Hook hook, bool (*wanted)(const Component&) = nullptr);
    template <typename Hook>
    void ForEachActiveComponent(Hook hook);
    void TearDownObject(GameObject& object);
    void TearDownComponent(Component& component);

    std::vector<std::unique_ptr<GameObject>> objects_;
    RoutineRunner routines_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Object>> pendingDestroys_;
    struct DelayedDestroy {
        Ref<Object> object;
        double dueGameTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
};

} // namespace engine
