#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name and the group of game objects that belong to it.
// Scenes are made by the scene manager (from a registered builder, or the
// start-up and persistent scenes); game objects are owned by the world and
// only point at their scene.
class Scene {
public:
    Scene(int handle, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Unique among the scenes loaded in this process run.
    int Handle() const { return handle_; }
    const std::string& Name() const { return name_; }
    // Built completely and its objects switched on.
    bool IsActivated() const { return activated_; }
    // The objects without a parent, in creation order.
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const;

private:
    friend class SceneManager;

    int handle_;
    std::string name_;
    bool activated_ = false;
};

} // namespace engine
