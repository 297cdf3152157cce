/*
 * Runs main scene switches as coroutines on one queue that Update steps. SwitchScene queues the
 * work and hands back something to wait on. While a switch waits, the new scene's script reports
 * through RegisterCurScene, which sets the flag and the scene that coSwitchScene then checks by
 * name. Every way out after the load request flies the loading behaviour out first.
 */
#include "scenes/SceneController.h"

#include "core/Log.h"
#include "core/QxWaitForResult.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "scenes/ILoadingBehavior.h"
#include "scenes/LoginReason.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneSwitchHooks.h"
#include "scenes/ScopedColliderLock.h"

namespace game {

SceneController::SceneController() = default;

SceneController::~SceneController() = default;

void SceneController::Update() {
    coroutineWorker_.Update();
}

void SceneController::OnDestroy() {
    StopAllRoutines();
    coroutineWorker_.Clear();
    curLoadingPanel_ = nullptr;
}

// The hook runs at the call, even when an earlier switch still holds the queue; the load itself
// waits for its turn.
RoutinePtr SceneController::SwitchScene(const std::string& sceneName, std::any value, bool showLoading) {
    SceneSwitchHooks::BeforeSwitch(sceneName);
    RoutinePtr task = coSwitchScene(sceneName, std::move(value), showLoading);
    coroutineWorker_ / task;
    return std::make_shared<QxWaitForResult>(coroutineWorker_, task);
}

void SceneController::RegisterCurScene(SceneBase* sceneScript) {
    isSceneChanged_ = true;
    curScene_ = sceneScript;
}

// With no loading behaviour this ends at once, so each exit of a switch can yield it without a
// check.
Task SceneController::coFlyOut() {
    ILoadingBehavior* loading = curLoadingPanel_;
    if (!loading) co_return;
    loading->DoFlyOut();
    while (loading->WaitFlyedOut()) co_yield nullptr;
    curLoadingPanel_ = nullptr;
}

Task SceneController::coSwitchScene(std::string sceneName, std::any value, bool showLoading) {
    ScopedColliderLock lock;
    if (showLoading) {
        if (ILoadingBehavior* loading = SceneServices::Global().DoShowTransitionsPanel(sceneName)) {
            curLoadingPanel_ = loading;
            loading->DoFlyIn();
        }
    }
    // Cleared before the load starts: the announcement of an earlier switch must not count for
    // this one, and one made during the load must not be wiped.
    isSceneChanged_ = false;
    auto operation = engine::Engine::Current().Scenes().LoadSceneAsync(sceneName);
    if (operation->Failed()) {
        // Nothing was replaced: the old scene stays usable once the lock is gone.
        Log::Error("Load scene ({0}) error.", sceneName);
        co_yield coFlyOut();
        co_return;
    }
    while (!operation->IsDone()) {
        // Loading fills the first tenth of the bar and readiness the rest: a load at 0.5 shows
        // 0.05, a scene at 0.5 shows 0.55.
        if (curLoadingPanel_) curLoadingPanel_->UpdateProgressBar(operation->Progress() * 0.1f);
        co_yield nullptr;
    }
    if (curLoadingPanel_) curLoadingPanel_->UpdateProgressBar(0.1f);

    for (int frame = 0; !isSceneChanged_ && !operation->Failed() && frame < AnnounceFrames; ++frame) co_yield nullptr;
    // Without an announcement curScene_ may still be the previous scene, so it counts only when
    // the flag is set.
    SceneBase* scene = isSceneChanged_ ? curScene_.Get() : nullptr;
    if (!scene || scene->SceneName() != sceneName) {
        const std::string loaded = scene ? scene->SceneName() : std::string("none");
        Log::Error("Load wrong scene ({0} => {1}).", sceneName, loaded);
        co_yield coFlyOut();
        lock.Release();
        // The old scene was replaced by one that cannot go on; "temp" leads
        // back to the pre-login scene. A broken "temp" is not retried.
        if (sceneName != SceneNameDefine::MAIN_SCENE_TEMP) {
            SwitchScene(std::string(SceneNameDefine::MAIN_SCENE_TEMP),
                        LoginReason(LoginReasonType::LoginError, "Load wrong scene (" + sceneName + ")."), false);
        }
        co_return;
    }
    // The scene can be destroyed while this waits across frames; the reference then turns empty
    // and ends the wait.
    engine::Ref<SceneBase> sceneRef(scene);
    while (sceneRef && sceneRef->Progress() != 1.0f) {
        if (curLoadingPanel_) curLoadingPanel_->UpdateProgressBar(sceneRef->Progress() * 0.9f + 0.1f);
        co_yield nullptr;
    }
    co_yield coFlyOut();
    if (!sceneRef) co_return;
    sceneRef->SetParamValue(std::move(value));
    sceneRef->SceneSwitched();
    lock.Release();
}

} // namespace game
