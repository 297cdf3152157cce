#pragma once

#include "core/QxCoroutineExecuter.h"
#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "scenes/SceneType.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace game {

class FlashResponseBase;
class ILoadingBehavior;
class NetReceiverBase;

// The script of a screen context. A main scene is the script of one loaded
// engine scene ("init", "temp", "prelogin", "login", "lobby", "battle"); a
// sub scene is a part of a main scene that is switched on and off inside it.
// Each scene steps its own task executor once per frame, then OnSceneUpdate.
//
// A main scene announces itself to the scene controller when it is created;
// the controller's switch waits for that and for Progress to reach 1, then
// hands the scene its parameter: a main scene finds `paramValue` only from
// OnSceneSwitched on.
class SceneBase : public engine::Component {
public:
    ~SceneBase() override;

    const std::string& SceneName() const { return sceneName_; }
    // The name of the sub scene shown now, empty when none.
    std::string SubSceneName() const;
    const std::string& LastSubSceneName() const { return lastSubSceneName_; }
    bool IsActive() const;
    game::SceneType GetSceneType() const { return type_; }
    // A sub scene: its own readiness. A main scene: the mean of its own and
    // that of its active sub scenes.
    float Progress() const;
    void SetProgress(float progress);
    SceneBase* Parent() const { return sceneParent_.Get(); }
    const std::any& paramValue() const { return paramValue_; }
    void SetParamValue(std::any value) { paramValue_ = std::move(value); }
    QxCoroutineExecuter& CoroutineWorker() { return coroutineWorker_; }
    // The scene's server-message receiver; only the global scene has one.
    NetReceiverBase* netReceiver() const { return netRecvd_.get(); }
    void SetNetReceiver(std::shared_ptr<NetReceiverBase> receiver) { netRecvd_ = std::move(receiver); }

    // The UI kit's event camera object of this scene: parent of its panels
    // and target of the panel event lock.
    engine::GameObject* UICamera() const { return uiCamera_.Get(); }
    void SetUICamera(engine::GameObject* camera) { uiCamera_ = camera; }

    void SetActive(bool active);
    void SceneSwitched();

    void AddSubScene(SceneBase* scene);
    SceneBase* GetSubScene(std::string_view name) const;
    template <class T>
    T* GetSubScene() const;
    template <class T>
    T* AddNewSubScene();
    const std::vector<engine::Ref<SceneBase>>& SubScenes() const { return subScenes_; }

    void SwitchSubScene(const std::string& sceneName, std::any value = {}, bool showLoading = false,
                        bool setLast = true);
    bool BackLastSubScene(bool showLoading = false);
    bool isLastSceneName() const;
    void CloseSubScene(SceneBase* subScene);
    void SwitchSubSceneAndShowLoading(const std::string& subSceneName, ILoadingBehavior* loadingBehavior,
                                      bool gloablEffect);

    // Sets Progress to 1; sub scenes yield it once they have set themselves up.
    Task SceneReady();

    // Locked, the scene's panels take no touches.
    virtual void SetPanelEventLock(bool Lock);
    bool IsPanelEventLocked() const { return panelEventLocked_; }
    virtual void Shake(float time, float strenght);

    RoutinePtr PreloadPanel(const std::string& panelName);
    // Below `parent`, or the scene's UI camera when none.
    RoutinePtr LoadPanel(const std::string& panelName, engine::GameObject* parent = nullptr);
    RoutinePtr ShowPanel(const std::string& panelName, std::any value = {});
    static void PlayBgm(int audioID);

    // The global scene passes the connection's events on to the current scene.
    virtual void OnNetConneted() {}
    virtual void OnNetDisconnected(int reason) {}
    virtual void OnNetMessage(const FlashResponseBase& prt) {}

    // True once the application has begun to quit: objects torn down all at
    // once then skip their own tear-down work.
    static bool ApplicationIsQuitting();

protected:
    explicit SceneBase(game::SceneType type = game::SceneType::Sub);

    virtual void OnSceneAwake() = 0;
    virtual void OnSceneStart() = 0;
    virtual void OnSceneUpdate() = 0;
    virtual void OnSceneEnabled() = 0;
    virtual void OnSceneDisabled() = 0;
    virtual void OnSceneDestroy() = 0;
    virtual void OnSceneSwitched() {}
    virtual RoutinePtr DoSwitchSubScene(const std::string& subSceneName, ILoadingBehavior* loadingBehavior);

    // A sub scene sets its own name in OnSceneAwake.
    void SetSceneName(std::string name) { sceneName_ = std::move(name); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindAndSetParent();
    void RunEnableStep();
    Task coSwitchSubScene(std::string sceneName, std::any value, bool showLoading, bool setLast);
    Task coDoSwitchSubScene(std::string subSceneName, ILoadingBehavior* loadingBehavior);

    std::vector<engine::Ref<SceneBase>> subScenes_;
    game::SceneType type_;
    engine::Ref<SceneBase> sceneParent_;
    std::map<std::string, std::size_t, std::less<>> name2SubSceneIdx_;
    std::map<std::type_index, std::size_t> type2SubSceneIdx_;
    float progress_ = 0.0f;
    std::string sceneName_;
    std::string lastSubSceneName_;
    engine::Ref<SceneBase> curSubScene_;
    QxCoroutineExecuter coroutineWorker_;
    engine::Ref<engine::GameObject> uiCamera_;
    std::shared_ptr<NetReceiverBase> netRecvd_;
    std::any paramValue_;
    bool panelEventLocked_ = false;
};

template <class T>
T* SceneBase::GetSubScene() const {
    if (type_ == game::SceneType::Sub) return nullptr;
    auto found = type2SubSceneIdx_.find(std::type_index(typeid(T)));
    if (found == type2SubSceneIdx_.end()) return nullptr;
    return dynamic_cast<T*>(subScenes_[found->second].Get());
}

template <class T>
T* SceneBase::AddNewSubScene() {
    if (T* existing = GetSubScene<T>()) return existing;
    engine::GameObject* object = engine::GameObject::Create("new scene", &GetTransform());
    T* scene = object->AddComponent<T>();
    scene->type_ = game::SceneType::Sub;
    object->SetName("SubScene" + scene->SceneName());
    object->SetLayer(GetGameObject().Layer());
    AddSubScene(scene);
    return scene;
}

} // namespace game
