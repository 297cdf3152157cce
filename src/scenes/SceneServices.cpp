#include "scenes/SceneServices.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "engine/core/Engine.h"
#include "scenes/AudioManager.h"
#include "scenes/MsgboxAck.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"

namespace game {

namespace {

Task coAnswer(MsgboxAck ack) {
    co_yield QxCoroutine::Return(ack);
}

Task coNothing() {
    co_return;
}

// Until the global scene runs: the lock goes straight to the current main
// scene, no loading behaviour is shown and message boxes are only logged.
class DefaultSceneGlobal final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool enable) override {
        if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->SetPanelEventLock(!enable);
    }
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    RoutinePtr RequestMsgbox_Confirm(const std::string& content, const std::string&) override {
        Log::Warn("message box without a message-box panel: {0}", content);
        return coAnswer(MsgboxAck::Yes);
    }
    RoutinePtr RequestMsgbox_Custom(const std::string& content, const std::string&, const std::string&) override {
        Log::Warn("message box without a message-box panel: {0}", content);
        return coAnswer(MsgboxAck::No);
    }
};

class DefaultScenePanels final : public IScenePanels {
public:
    RoutinePtr PreloadPanel(const std::string& panelName) override { return Missing(panelName); }
    RoutinePtr LoadPanel(const std::string& panelName, engine::GameObject*) override { return Missing(panelName); }
    RoutinePtr ShowPanel(const std::string& panelName, engine::GameObject*, std::any) override {
        return Missing(panelName);
    }

private:
    static RoutinePtr Missing(const std::string& panelName) {
        Log::Warn("The panel({0}) cannot be loaded: no panel manager runs.", panelName);
        return coNothing();
    }
};

class DefaultGameServices final : public IGameServices {
public:
    void SwitchLogin(std::optional<LoginReason> reason) override {
        std::any value;
        if (reason) value = *reason;
        SceneController::Instance()->SwitchScene(std::string(SceneNameDefine::MAIN_SCENE_TEMP), std::move(value), false);
    }
    void EnterInitialLoginState() override { Log::Info("login state: Init"); }
    void ApplyPlayerSetup() override { Log::Info("no set-up asset to apply"); }
    void StartCrashReporting() override { Log::Info("crash reporting is not configured"); }
    void ShowNoticeBoard(const std::string& title) override { Log::Info("notice board '{0}' is not available", title); }
    void PlayBgm(const std::string& clipName) override {
        if (!engine::Engine::Exists()) {
            Log::Warn("the music '{0}' is not played: the engine does not run", clipName);
            return;
        }
        AudioManager::Instance()->PlayBgm(clipName);
    }
    void StartTestBattle() override {
        if (TestBattle()) {
            TestBattle()();
            return;
        }
        Log::Warn("the test battle is not available yet");
    }

    static std::function<void()>& TestBattle() {
        static std::function<void()> start;
        return start;
    }
};

template <class Interface, class Default>
struct Slot {
    std::shared_ptr<Interface> installed;
    Interface& Get() {
        if (!installed) installed = std::make_shared<Default>();
        return *installed;
    }
};

Slot<ISceneGlobal, DefaultSceneGlobal>& GlobalSlot() {
    static Slot<ISceneGlobal, DefaultSceneGlobal> slot;
    return slot;
}
Slot<IScenePanels, DefaultScenePanels>& PanelsSlot() {
    static Slot<IScenePanels, DefaultScenePanels> slot;
    return slot;
}
Slot<IGameServices, DefaultGameServices>& GameSlot() {
    static Slot<IGameServices, DefaultGameServices> slot;
    return slot;
}

} // namespace

ISceneGlobal& SceneServices::Global() { return GlobalSlot().Get(); }
IScenePanels& SceneServices::Panels() { return PanelsSlot().Get(); }
IGameServices& SceneServices::Game() { return GameSlot().Get(); }

void SceneServices::InstallGlobal(std::shared_ptr<ISceneGlobal> global) { GlobalSlot().installed = std::move(global); }
void SceneServices::InstallPanels(std::shared_ptr<IScenePanels> panels) { PanelsSlot().installed = std::move(panels); }
void SceneServices::InstallGame(std::shared_ptr<IGameServices> game) { GameSlot().installed = std::move(game); }
void SceneServices::InstallTestBattle(std::function<void()> start) { DefaultGameServices::TestBattle() = std::move(start); }

} // namespace game
