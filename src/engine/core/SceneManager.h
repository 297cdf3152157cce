#pragma once

#include "engine/core/ListenerList.h"
#include "engine/core/SceneLoadOperation.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;

// One step of building a scene: creates its objects (GameObject::Create puts
// them into the scene being built). They stay switched off until the whole
// scene is activated.
using SceneBuildStep = std::function<void(Scene& scene)>;

// Scenes by name: a registry of builders, the loaded scenes, the active
// scene (where new objects go), the persistent scene of objects kept across
// loads, and loading in steps across frames.
//
// Loads happen in the scene-load phase at the end of a frame, one request
// after the other in the order they were made. A single load destroys the
// objects of every other loaded scene (their teardown hooks run before the
// new scene's objects wake up) and makes the new scene active.
class SceneManager {
public:
    using LoadedListeners = ListenerList<Scene&, LoadSceneMode>;
    using UnloadedListeners = ListenerList<Scene&>;
    // Called with the new active scene.
    using ActiveChangedListeners = ListenerList<Scene&>;

    // The name of the scene the engine starts in (an empty scene).
    static constexpr std::string_view StartSceneName = "Untitled";
    static constexpr std::string_view PersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A scene built in one step, or in several (one per frame of an
    // asynchronous load). A name registered again replaces the builder.
    void RegisterScene(std::string name, SceneBuildStep builder);
    void RegisterScene(std::string name, std::vector<SceneBuildStep> steps);
    bool HasScene(std::string_view name) const;

    // Loads the scene completely in this frame's scene-load phase. False (with
    // a warning) for a name that was never registered.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts a load in steps across frames. An unknown name gives an
    // operation that is already done and failed.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene (its objects are destroyed) in the scene-load
    // phase. The last loaded scene cannot be unloaded; false then.
    bool UnloadScene(Scene& scene);

    Scene& ActiveScene() const { return *active_; }
    // Only a loaded, activated scene can become active.
    bool SetActiveScene(Scene& scene);
    Scene& PersistentScene() const { return *persistent_; }
    // Where GameObject::Create puts new objects: the scene being built while a
    // builder runs, else the active scene.
    Scene& CreationScene() const;
    // The loaded, activated scenes in load order (the persistent one aside).
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindLoadedScene(std::string_view name) const;
    bool IsLoading() const { return !queue_.empty(); }

    LoadedListeners& SceneLoaded() { return sceneLoaded_; }
    UnloadedListeners& SceneUnloaded() { return sceneUnloaded_; }
    ActiveChangedListeners& ActiveSceneChanged() { return activeSceneChanged_; }

    // Main loop: the scene-load phase of a frame.
    void StepLoading();

private:
    struct Request {
        std::shared_ptr<SceneLoadOperation> operation;
        // Taken when the load was asked for: a later registration under the
        // same name does not change a load under way.
        std::vector<SceneBuildStep> steps;
        int unloadHandle = 0;  // an unload request instead of a load
    };

    Scene& MakeScene(std::string name);
    std::shared_ptr<SceneLoadOperation> Enqueue(std::string_view name, LoadSceneMode mode, bool immediate);
    void BuildStep(Request& request);
    void Activate(SceneLoadOperation& operation);
    void Unload(Scene& scene);
    void ChangeActiveScene(Scene& scene);

    World& world_;
    std::map<std::string, std::vector<SceneBuildStep>, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded and loading, load order
    std::unique_ptr<Scene> persistentHolder_;
    Scene* persistent_ = nullptr;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::deque<Request> queue_;
    int nextHandle_ = 1;
    LoadedListeners sceneLoaded_;
    UnloadedListeners sceneUnloaded_;
    ActiveChangedListeners activeSceneChanged_;
};

} // namespace engine
