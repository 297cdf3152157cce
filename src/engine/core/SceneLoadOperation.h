#pragma once

#include <string>

namespace engine {

class Scene;

enum class LoadSceneMode {
    // The new scene replaces every loaded scene; only objects kept with
    // DontDestroyOnLoad survive.
    Single,
    // The new scene joins the loaded ones; the active scene stays.
    Additive,
};

// The progress of one scene load, shared between the scene manager and the
// caller. The scene is built one step per frame; progress runs from 0 to 0.9
// while it is built and jumps to 1 when it is activated (its objects switch
// on). With AllowSceneActivation false the load halts at 0.9, fully built,
// until the caller allows it.
class SceneLoadOperation {
public:
    SceneLoadOperation(std::string sceneName, LoadSceneMode mode);

    const std::string& SceneName() const { return sceneName_; }
    LoadSceneMode Mode() const { return mode_; }
    float Progress() const { return progress_; }
    // Activated, or failed.
    bool IsDone() const { return done_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // The scene once it has been created (while building and after), else null.
    Scene* GetScene() const { return scene_; }

private:
    friend class SceneManager;

    std::string sceneName_;
    LoadSceneMode mode_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    std::string error_;
    Scene* scene_ = nullptr;
    std::size_t stepsDone_ = 0;
    // A synchronous load builds and activates within one scene-load step.
    bool immediate_ = false;
};

} // namespace engine
