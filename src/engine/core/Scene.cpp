/*
 * Finds a scene's objects by walking the world's whole object list and comparing each object's
 * scene by address, because a scene holds no list of its own. The cost of a call therefore grows
 * with the world, not with the scene.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    World& world = World::Current();
    for (std::size_t i = 0; i < world.ObjectCount(); ++i) {
        GameObject* object = world.ObjectAt(i);
        if (&object->GetScene() == this && !object->GetTransform().Parent() && !object->IsDestroying()) {
            roots.push_back(object);
        }
    }
    return roots;
}

// Unlike RootObjects, this also counts children and objects already being destroyed, so it reaches
// zero once the world no longer lists an object of this scene.
std::size_t Scene::ObjectCount() const {
    std::size_t count = 0;
    World& world = World::Current();
    for (std::size_t i = 0; i < world.ObjectCount(); ++i) {
        if (&world.ObjectAt(i)->GetScene() == this) ++count;
    }
    return count;
}

} // namespace engine
