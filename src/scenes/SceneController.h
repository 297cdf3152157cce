#pragma once

#include "core/QxCoroutineExecuter.h"
#include "core/SingletonBase.h"
#include "core/Task.h"
#include "engine/core/Ref.h"

#include <any>
#include <string>

namespace game {

class ILoadingBehavior;
class SceneBase;

// Switches main scenes, one engine scene at a time. Each switch is one
// ordered task: lock panel input, fly the loading behaviour in, load the
// engine scene, wait for the new main scene to announce itself and to be
// ready, fly the loading behaviour out, hand the scene its parameter, tell
// it the switch is over and unlock input. Switches requested in a row run
// one after the other.
//
// A switch that cannot load its scene, or that loads a scene whose script
// carries another name, unlocks input and flies the loading behaviour out
// all the same; when the old scene is already gone it goes on to "temp", so
// that the player is never left on a dead screen.
class SceneController final : public SingletonBase<SceneController> {
public:
    SceneController();
    ~SceneController() override;

    SceneBase* CurScene() const { return curScene_.Get(); }
    // While a switch runs or waits.
    bool isLoading() const { return !coroutineWorker_.isDone(); }
    ILoadingBehavior* CurLoadingPanel() const { return curLoadingPanel_; }
    QxCoroutineExecuter& CoroutineWorker() { return coroutineWorker_; }

    // Queues a switch; the result ends with the switch (yield it to wait).
    RoutinePtr SwitchScene(const std::string& sceneName, std::any value = {}, bool showLoading = false);
    // A newly created main scene announces itself.
    void RegisterCurScene(SceneBase* sceneScript);

    // A scene script's name differs from the engine scene it came with, or
    // no scene script announced itself: how many frames after the load a
    // switch waits for the announcement before it gives the load up.
    static constexpr int AnnounceFrames = 2;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Task coSwitchScene(std::string sceneName, std::any value, bool showLoading);
    Task coFlyOut();

    QxCoroutineExecuter coroutineWorker_;
    engine::Ref<SceneBase> curScene_;
    bool isSceneChanged_ = false;
    ILoadingBehavior* curLoadingPanel_ = nullptr;
};

} // namespace game
