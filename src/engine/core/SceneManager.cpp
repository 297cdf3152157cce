/*
 * Queues scene loads and unloads and carries them out from the front of the queue when StepLoading
 * runs. A load gets a new, not yet activated scene, runs its build steps with building_ pointing
 * at that scene, and is then activated. In Single mode activation first unloads the other loaded
 * scenes. Scenes are owned here while their objects live in the world, so Unload clears or moves
 * the objects before it erases the scene they point at.
 */
#include "engine/core/SceneManager.h"

#include "engine/system/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

// Teardown hooks of an unloaded scene may create objects in it again; after
// this many rounds the rest moves to the active scene instead.
constexpr int MaxUnloadRounds = 4;

} // namespace

// The persistent scene is held outside scenes_, so listing, unloading and single loads pass it by.
// It takes handle 1 and the start scene handle 2; since 0 is not handed out, an unloadHandle of 0
// can mark a request as a load.
SceneManager::SceneManager(World& world) : world_(world) {
    persistentHolder_ = std::make_unique<Scene>(nextHandle_++, std::string(PersistentSceneName));
    persistent_ = persistentHolder_.get();
    persistent_->activated_ = true;
    Scene& start = MakeScene(std::string(StartSceneName));
    start.activated_ = true;
    active_ = &start;
}

// Defined here because destroying the unique_ptr members needs the complete Scene type, which the
// header only declares.
SceneManager::~SceneManager() = default;

// Each scene is a separate heap object, so the returned reference stays valid while scenes_ grows,
// until Unload erases the scene. The scene starts out not activated and is thus passed over by
// LoadedScenes.
Scene& SceneManager::MakeScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(nextHandle_++, std::move(name)));
    return *scenes_.back();
}

void SceneManager::RegisterScene(std::string name, SceneBuildStep builder) {
    std::vector<SceneBuildStep> steps;
    steps.push_back(std::move(builder));
    RegisterScene(std::move(name), std::move(steps));
}

void SceneManager::RegisterScene(std::string name, std::vector<SceneBuildStep> steps) {
    builders_[std::move(name)] = std::move(steps);
}

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// An unknown name yields an operation that is already done and is not queued, so StepLoading can
// rely on each queued load having its steps.
std::shared_ptr<SceneLoadOperation> SceneManager::Enqueue(std::string_view name, LoadSceneMode mode, bool immediate) {
    auto operation = std::make_shared<SceneLoadOperation>(std::string(name), mode);
    auto found = builders_.find(name);
    if (found == builders_.end()) {
        operation->error_ = fmt::format("no scene named '{}' is registered", name);
        operation->done_ = true;
        Log::Warning(operation->error_ + "; register its builder with SceneManager::RegisterScene first");
        return operation;
    }
    operation->immediate_ = immediate;
    Request request;
    request.operation = operation;
    request.steps = found->second;
    queue_.push_back(std::move(request));
    return operation;
}

// True means that the load was queued; the scene itself is built later, in StepLoading.
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return !Enqueue(name, mode, true)->Failed();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Enqueue(name, mode, false);
}

// Checks the scenes loaded at this moment and takes no account of queued requests, which is why
// StepLoading checks again. With two scenes loaded, unloading both returns true twice, but the
// second request then finds one scene left and is dropped.
bool SceneManager::UnloadScene(Scene& scene) {
    const auto loaded = LoadedScenes();
    if (std::find(loaded.begin(), loaded.end(), &scene) == loaded.end()) {
        Log::Warning(fmt::format("scene '{}' is not loaded; nothing to unload", scene.Name()));
        return false;
    }
    if (loaded.size() == 1) {
        Log::Warning(fmt::format("scene '{}' is the last loaded scene and stays; load another one first",
                                  scene.Name()));
        return false;
    }
    Request request;
    // A handle is queued rather than a pointer because the scene may be destroyed before the
    // request is reached. Handles count up, so an old one does not match a newer scene.
    request.unloadHandle = scene.Handle();
    queue_.push_back(std::move(request));
    return true;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    const auto loaded = LoadedScenes();
    if (std::find(loaded.begin(), loaded.end(), &scene) == loaded.end()) {
        Log::Warning(fmt::format("scene '{}' is not loaded and activated; the active scene stays '{}'",
                                  scene.Name(), active_->Name()));
        return false;
    }
    ChangeActiveScene(scene);
    return true;
}

// Choosing the scene that is already active notifies nobody. active_ is set before the listeners
// run, so they see the new scene in ActiveScene().
void SceneManager::ChangeActiveScene(Scene& scene) {
    if (active_ == &scene) return;
    active_ = &scene;
    activeSceneChanged_.Invoke(scene);
}

Scene& SceneManager::CreationScene() const { return building_ ? *building_ : *active_; }

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        if (scene->activated_) loaded.push_back(scene.get());
    }
    return loaded;
}

// When several loaded scenes share a name, the one loaded first is returned.
Scene* SceneManager::FindLoadedScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->activated_ && scene->name_ == name) return scene.get();
    }
    return nullptr;
}

void SceneManager::StepLoading() {
    // Unloads and synchronous loads finish here at once; an asynchronous load
    // builds one step per frame and holds back the requests behind it.
    while (!queue_.empty()) {
        // Appending to a deque leaves references to its elements valid, so a build step may queue
        // further loads while this request is in use. Popping destroys the request, so what is
        // needed afterwards is copied out first.
        Request& request = queue_.front();
        if (request.unloadHandle != 0) {
            // The scene may have gone meanwhile (a single load unloads all).
            const int handle = request.unloadHandle;
            queue_.pop_front();
            const auto loaded = LoadedScenes();
            auto found = std::find_if(loaded.begin(), loaded.end(), [&](Scene* s) { return s->Handle() == handle; });
            if (loaded.size() > 1 && found != loaded.end()) Unload(**found);
            continue;
        }
        SceneLoadOperation& operation = *request.operation;
        // The scene is made on the first visit and kept in the operation, so later frames go on
        // building the same one. Loading one name twice gives two separate scenes.
        if (!operation.scene_) operation.scene_ = &MakeScene(operation.sceneName_);
        if (operation.immediate_) {
            while (operation.stepsDone_ < request.steps.size()) BuildStep(request);
        } else if (operation.stepsDone_ < request.steps.size()) {
            // One step per call, and the last step falls through to activation. A load of three
            // steps shows progress 0.3 and 0.6 after the first two frames; the third reaches 0.9
            // and, if allowed, activates in the same call.
            BuildStep(request);
            if (operation.stepsDone_ < request.steps.size()) return;
        }
        // A load waiting for permission stays at the front, so the requests behind it wait too,
        // synchronous ones included. A synchronous load ignores the flag.
        if (!operation.immediate_ && !operation.allowSceneActivation_) return;
        // Keep the operation alive: listeners may drop the caller's share.
        std::shared_ptr<SceneLoadOperation> keep = request.operation;
        // Removed before activation, so the operation is no longer queued when hooks and listeners
        // run; requests they add are picked up by this same loop.
        queue_.pop_front();
        Activate(*keep);
    }
}

// While the step runs, building_ makes CreationScene return the scene under construction instead
// of the active one. Callers make sure a step is left, so the index is in range and the division
// below is not by zero.
void SceneManager::BuildStep(Request& request) {
    SceneLoadOperation& operation = *request.operation;
    building_ = operation.scene_;
    // Copied out: the step may register scenes, or queue further loads.
    SceneBuildStep step = request.steps[operation.stepsDone_];
    // An empty std::function throws when called, so it is skipped but still counts as a finished
    // step.
    if (step) step(*operation.scene_);
    building_ = nullptr;
    ++operation.stepsDone_;
    operation.progress_ = 0.9f * static_cast<float>(operation.stepsDone_) / static_cast<float>(request.steps.size());
}

// The order matters: old scenes are unloaded, the new one is marked activated, its objects wake,
// the operation is marked done, and only then do the listeners run.
void SceneManager::Activate(SceneLoadOperation& operation) {
    Scene& scene = *operation.scene_;
    if (operation.mode_ == LoadSceneMode::Single) {
        // Objects made by the old scenes' teardown hooks land in the new one.
        active_ = &scene;
        // Collected first because Unload erases from scenes_, which would break a loop running
        // over it.
        std::vector<Scene*> old;
        for (const auto& other : scenes_) {
            if (other.get() != &scene && other->activated_) old.push_back(other.get());
        }
        for (Scene* other : old) Unload(*other);
    }
    scene.activated_ = true;
    // Wake the objects in creation order; those made by their hooks are
    // already awake (the scene is activated now) and are passed over.
    for (std::size_t i = 0; i < world_.ObjectCount(); ++i) {
        GameObject* object = world_.ObjectAt(i);
        if (&object->GetScene() == &scene && !object->GetTransform().Parent()) object->RefreshActive();
    }
    operation.progress_ = 1.0f;
    operation.done_ = true;
    sceneLoaded_.Invoke(scene, operation.mode_);
    // active_ was set directly above, without ChangeActiveScene, so that this notice comes after
    // the new scene is awake and sceneLoaded_ has fired.
    if (operation.mode_ == LoadSceneMode::Single) activeSceneChanged_.Invoke(scene);
}

// Each round has the world destroy and sweep the scene's objects, then counts again. If teardown
// hooks keep making one new object per round, four rounds run and the object left after the fourth
// is moved below.
void SceneManager::Unload(Scene& scene) {
    for (int round = 0; round < MaxUnloadRounds && scene.ObjectCount() > 0; ++round) {
        world_.DestroySceneObjects(scene);
        world_.Sweep();
    }
    // A replacement must be found before the scene goes, since leftovers move to active_ and the
    // pointer would otherwise dangle. The earliest loaded other scene is taken. In a single load
    // active_ is already the new scene, so this is skipped.
    if (active_ == &scene) {
        for (const auto& other : scenes_) {
            if (other.get() != &scene && other->activated_) {
                active_ = other.get();
                break;
            }
        }
    }
    for (std::size_t i = 0; i < world_.ObjectCount(); ++i) {
        GameObject* object = world_.ObjectAt(i);
        if (&object->GetScene() == &scene && !object->GetTransform().Parent()) {
            Log::Warning(fmt::format("'{}' was created while its scene '{}' was unloading; it moves to '{}'",
                                      object->Name(), scene.Name(), active_->Name()));
            object->MoveToScene(active_);
        }
    }
    // Cleared before the listeners run, so LoadedScenes no longer lists the scene, while the
    // reference they receive is still valid.
    scene.activated_ = false;
    sceneUnloaded_.Invoke(scene);
    auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    // Destroys the Scene; the reference passed in must not be used after this.
    if (found != scenes_.end()) scenes_.erase(found);
}

} // namespace engine
