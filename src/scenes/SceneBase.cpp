/*
 * Runs the life of a scene and the switching between the sub scenes of a main scene. Sub scenes
 * register with their parent in Awake and then stay inactive until a switch activates them.
 * Switches run as coroutines on the scene's own worker, which Update drives, either directly or
 * behind a loading panel. Both ways hide the shown scene, activate the target and report
 * SceneSwitched at the end. Progress ties them together: enabling a scene sets it to 0, and the
 * scene has to bring it to 1.
 */
#include "scenes/SceneBase.h"

#include "core/GameRuntime.h"
#include "core/Log.h"
#include "design/AudioDataPacket.h"
#include "design/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UICamera.h"
#include "scenes/ILoadingBehavior.h"
#include "scenes/SceneController.h"
#include "scenes/SceneServices.h"
#include "scenes/ScopedColliderLock.h"

#include <algorithm>
#include <cstdint>

namespace game {

SceneBase::SceneBase(game::SceneType type) : type_(type) {}

SceneBase::~SceneBase() = default;

bool SceneBase::ApplicationIsQuitting() {
    // The engine's existence is tested before Current() is used, as this can run while everything
    // is being torn down.
    if (GameRuntime::IsShuttingDown() || !engine::Engine::Exists()) return true;
    const engine::Engine& running = engine::Engine::Current();
    return running.IsQuitRequested() || running.HasQuit();
}

std::string SceneBase::SubSceneName() const {
    SceneBase* current = curSubScene_.Get();
    return current ? current->SceneName() : std::string();
}

bool SceneBase::IsActive() const {
    return GetGameObject().ActiveInHierarchy();
}

// A main scene reports the average of itself and its active sub scenes: 1.0 for itself and 0.5 for
// one sub scene give 0.75. A sub scene reports only its own value.
float SceneBase::Progress() const {
    if (type_ == game::SceneType::Sub) return progress_;
    float sum = progress_;
    int count = 1;
    for (const auto& ref : subScenes_) {
        SceneBase* sub = ref.Get();
        if (sub && sub->type_ == game::SceneType::Sub && sub->IsActive()) {
            sum += sub->progress_;
            ++count;
        }
    }
    return sum / static_cast<float>(count);
}

void SceneBase::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void SceneBase::Awake() {
    GameRuntime::Touch();
    progress_ = 0.0f;
    sceneName_.clear();
    if (type_ == game::SceneType::Sub) {
        if (!sceneParent_) FindAndSetParent();
        // The sub scene has to set its name in this hook: the name was cleared above, and
        // AddSubScene ignores a scene without one.
        OnSceneAwake();
        if (sceneName_.empty()) Log::Error("This sub scene need name.");
        if (SceneBase* parent = sceneParent_.Get()) parent->AddSubScene(this);
        // Comes after the registration, so the parent can find the scene by name while it is
        // inactive.
        GetGameObject().SetActive(false);
        return;
    }
    sceneName_ = engine::Engine::Current().Scenes().ActiveScene().Name();
    SceneController::Instance()->RegisterCurScene(this);
    sceneParent_.Reset();
    OnSceneAwake();
}

void SceneBase::Start() {
    OnSceneStart();
}

void SceneBase::Update() {
    coroutineWorker_.Update();
    OnSceneUpdate();
}

void SceneBase::OnEnable() {
    RunEnableStep();
}

void SceneBase::RunEnableStep() {
    progress_ = 0.0f;
    OnSceneEnabled();
}

void SceneBase::OnDisable() {
    if (!ApplicationIsQuitting()) OnSceneDisabled();
}

void SceneBase::OnDestroy() {
    // Routines are dropped even on quitting, while the hook below is skipped then.
    coroutineWorker_.Clear();
    if (ApplicationIsQuitting()) return;
    name2SubSceneIdx_.clear();
    type2SubSceneIdx_.clear();
    OnSceneDestroy();
}

void SceneBase::FindAndSetParent() {
    // The walk starts at the scene's own object and goes upwards, so the nearest main scene wins.
    // If there is none, the parent stays empty.
    for (engine::GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        for (SceneBase* scene : object->GetComponents<SceneBase>()) {
            if (scene->type_ == game::SceneType::Main) {
                sceneParent_ = scene;
                return;
            }
        }
    }
}

void SceneBase::SetActive(bool active) {
    engine::GameObject& object = GetGameObject();
    if (object.ActiveSelf() != active) {
        object.SetActive(active);
    } else if (active) {
        // The object is already active, so the enable step is run by hand: switching to the scene
        // already shown still resets its progress and calls OnSceneEnabled.
        RunEnableStep();
    }
}

void SceneBase::SceneSwitched() {
    OnSceneSwitched();
}

void SceneBase::AddSubScene(SceneBase* scene) {
    if (!scene || scene->type_ != game::SceneType::Sub || scene->sceneName_.empty()) return;
    for (const auto& ref : subScenes_) {
        if (ref.Get() == scene) return;
    }
    // The first scene to take a name keeps it; a later one with the same name is not added.
    if (name2SubSceneIdx_.count(scene->sceneName_) > 0) return;
    // This is the slot that emplace_back fills below. Both maps store it, so removing or
    // reordering entries of subScenes_ would break the lookups.
    const std::size_t index = subScenes_.size();
    name2SubSceneIdx_.emplace(scene->sceneName_, index);
    type2SubSceneIdx_.emplace(std::type_index(typeid(*scene)), index);
    subScenes_.emplace_back(scene);
}

SceneBase* SceneBase::GetSubScene(std::string_view name) const {
    if (type_ == game::SceneType::Sub) return nullptr;
    auto found = name2SubSceneIdx_.find(name);
    if (found == name2SubSceneIdx_.end()) return nullptr;
    return subScenes_[found->second].Get();
}

void SceneBase::SwitchSubScene(const std::string& sceneName, std::any value, bool showLoading, bool setLast) {
    coroutineWorker_ + RoutinePtr(coSwitchSubScene(sceneName, std::move(value), showLoading, setLast));
}

// The name and value are taken by copy because the coroutine runs on after its caller has
// returned; references could dangle by then.
Task SceneBase::coSwitchSubScene(std::string sceneName, std::any value, bool showLoading, bool setLast) {
    if (type_ == game::SceneType::Sub) co_return;
    SceneBase* target = GetSubScene(sceneName);
    if (!target) co_return;
    // The target may be destroyed while the coroutine waits for its progress, so it is checked
    // through this reference after each pause.
    engine::Ref<SceneBase> targetRef(target);
    if (SceneBase* shown = curSubScene_.Get(); shown && shown->sceneName_ != target->sceneName_) {
        // The way back is stored on the target: going from A to B writes "A" into B, where
        // BackLastSubScene finds it.
        if (setLast) target->lastSubSceneName_ = shown->sceneName_;
        shown->SetActive(false);
    }
    curSubScene_.Reset();
    target->paramValue_ = std::move(value);
    if (showLoading) {
        // The loading path is a separate routine that looks the target up again by name. This one
        // has already hidden the old scene.
        SwitchSubSceneAndShowLoading(sceneName, SceneServices::Global().DoShowTransitionsPanel(sceneName), true);
        co_return;
    }
    curSubScene_ = target;
    target->SetActive(true);
    while (targetRef && targetRef->Progress() < 1.0f) co_yield nullptr;
    // Reached once progress is 1, so a target that never gets there is never told of the switch.
    if (targetRef) targetRef->SceneSwitched();
}

bool SceneBase::BackLastSubScene(bool /*showLoading*/) {
    if (type_ == game::SceneType::Sub) return false;
    SceneBase* shown = curSubScene_.Get();
    if (!shown || shown->lastSubSceneName_.empty()) return false;
    // Taking the name also clears it, so each step back is used once. After A to B to C, the first
    // call returns to B and the second to A, because going back records nothing new.
    std::string last = std::exchange(shown->lastSubSceneName_, std::string());
    coroutineWorker_ + RoutinePtr(coSwitchSubScene(std::move(last), {}, false, false));
    return true;
}

bool SceneBase::isLastSceneName() const {
    SceneBase* shown = curSubScene_.Get();
    return shown && !shown->lastSubSceneName_.empty();
}

void SceneBase::CloseSubScene(SceneBase* subScene) {
    if (!subScene) return;
    // Leaves no sub scene shown; closing one that is not the current one keeps the current one.
    if (curSubScene_.Get() == subScene) curSubScene_.Reset();
    if (subScene->IsActive()) subScene->SetActive(false);
}

void SceneBase::SwitchSubSceneAndShowLoading(const std::string& subSceneName, ILoadingBehavior* loadingBehavior,
                                             bool gloablEffect) {
    // Without a loading panel this becomes a plain switch that remembers the scene left behind.
    if (!loadingBehavior) {
        coroutineWorker_ + RoutinePtr(coSwitchSubScene(subSceneName, {}, false, true));
        return;
    }
    if (gloablEffect) {
        SceneController* controller = SceneController::Instance();
        // A loading panel already in use by the controller is taken over instead of bringing in a
        // second one.
        if (controller->isLoading() && controller->CurLoadingPanel()) loadingBehavior = controller->CurLoadingPanel();
    }
    coroutineWorker_ + DoSwitchSubScene(subSceneName, loadingBehavior);
}

RoutinePtr SceneBase::DoSwitchSubScene(const std::string& subSceneName, ILoadingBehavior* loadingBehavior) {
    return coDoSwitchSubScene(subSceneName, loadingBehavior);
}

Task SceneBase::coDoSwitchSubScene(std::string subSceneName, ILoadingBehavior* loading) {
    // Input stays locked from before the fly-in until the panel has flown out.
    ScopedColliderLock lock;
    loading->DoFlyIn();
    while (loading->WaitFlyedIn()) co_yield nullptr;
    // Looked up only now, after the waiting. With an unknown name the panel still flies in and
    // out, but no scene changes.
    SceneBase* target = GetSubScene(subSceneName);
    engine::Ref<SceneBase> targetRef(target);
    if (target) {
        if (SceneBase* shown = curSubScene_.Get(); shown && shown != target) shown->SetActive(false);
        curSubScene_ = target;
        target->SetActive(true);
    }
    while (!loading->RunDone()) {
        // While the controller itself is loading, the bar is not moved from here.
        if (targetRef && !SceneController::Instance()->isLoading()) loading->UpdateProgressBar(targetRef->Progress());
        co_yield nullptr;
    }
    loading->DoFlyOut();
    while (loading->WaitFlyedOut()) co_yield nullptr;
    // Released first, so the target's SceneSwitched already runs without this lock.
    lock.Release();
    if (targetRef) targetRef->SceneSwitched();
}

Task SceneBase::SceneReady() {
    // Full progress is what coSwitchSubScene waits for, so this lets a pending switch finish.
    SetProgress(1.0f);
    co_return;
}

void SceneBase::SetPanelEventLock(bool Lock) {
    engine::GameObject* camera = uiCamera_.Get();
    if (!camera) return;
    panelEventLocked_ = Lock;
    // The scene's panels live on the UI camera's own layer; the lock leaves
    // the camera's other layers (the persistent overlay's) open.
    if (auto* events = camera->GetComponent<engine::UICamera>()) {
        // Only this one bit changes. On layer 5 it is 0x20: a mask of 0x120 becomes 0x100 when
        // locked and 0x120 again when unlocked.
        const std::uint32_t own = 1u << camera->Layer();
        events->eventReceiverMask = Lock ? (events->eventReceiverMask & ~own) : (events->eventReceiverMask | own);
    }
}

void SceneBase::Shake(float time, float strenght) {
    engine::GameObject* camera = uiCamera_.Get();
    if (!camera) return;
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // The tween below carries the camera's instance id, so a shake that is still playing makes
    // further calls do nothing.
    if (tweens.PlayingCount(camera->InstanceId()) > 0) return;
    engine::Ref<engine::GameObject> cameraRef(camera);
    // Both functions check the reference because the camera can be destroyed before the tween
    // ends. A time of zero or less is replaced by 0.1.
    auto tween = tweens.Shake(
        [cameraRef] { return cameraRef ? cameraRef->GetTransform().LocalPosition() : glm::vec3(0.0f); },
        [cameraRef](const glm::vec3& position) {
            if (cameraRef) cameraRef->GetTransform().SetLocalPosition(position);
        },
        time > 0.0f ? time : 0.1f, glm::vec3(strenght), 10, 90.0f, true);
    tween->SetId(camera->InstanceId());
    tween->OnComplete([cameraRef] {
        // The end position is the local origin, not the place where the shake began, so the camera
        // is expected to rest there.
        if (cameraRef) cameraRef->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    });
}

RoutinePtr SceneBase::PreloadPanel(const std::string& panelName) {
    return SceneServices::Panels().PreloadPanel(panelName);
}

RoutinePtr SceneBase::LoadPanel(const std::string& panelName, engine::GameObject* parent) {
    // Without a parent the panel goes under the scene's UI camera.
    return SceneServices::Panels().LoadPanel(panelName, parent ? parent : uiCamera_.Get());
}

RoutinePtr SceneBase::ShowPanel(const std::string& panelName, std::any value) {
    return SceneServices::Panels().ShowPanel(panelName, uiCamera_.Get(), std::move(value));
}

void SceneBase::PlayBgm(int audioID) {
    const AudioGameData* audio = GameData::Instance().GetAudioData(audioID);
    // An unknown id requests no music at all.
    if (!audio) return;
    SceneServices::Game().PlayBgm(audio->sename);
}

} // namespace game
