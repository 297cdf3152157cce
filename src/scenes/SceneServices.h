#pragma once

#include "core/Routine.h"
#include "scenes/LoginReason.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class ILoadingBehavior;

// What the scene framework needs of the persistent global scene: the panel
// event lock of the current main scene, the loading behaviour of a switch and
// message boxes. The message-box tasks end with a MsgboxAck result.
class ISceneGlobal {
public:
    virtual ~ISceneGlobal() = default;
    // Sets the current main scene's panel event lock to the opposite of `enable`.
    virtual void DoSetColliderEnable(bool enable) = 0;
    // The loading behaviour prepared for `sceneName`, or null when there is none.
    virtual ILoadingBehavior* DoShowTransitionsPanel(const std::string& sceneName) = 0;
    virtual RoutinePtr RequestMsgbox_Confirm(const std::string& content, const std::string& strYes) = 0;
    virtual RoutinePtr RequestMsgbox_Custom(const std::string& content, const std::string& strYes,
                                            const std::string& strNo) = 0;
};

// The panel side of a scene (the panel manager fills it): template preloads,
// loads below a parent and shows with a value. Each returns the task to yield.
class IScenePanels {
public:
    virtual ~IScenePanels() = default;
    virtual RoutinePtr PreloadPanel(const std::string& panelName) = 0;
    virtual RoutinePtr LoadPanel(const std::string& panelName, engine::GameObject* parent) = 0;
    virtual RoutinePtr ShowPanel(const std::string& panelName, engine::GameObject* parent, std::any value) = 0;
};

// Application-wide switches and start-up services that later parts of the
// client provide: the return to login, the login state, the set-up asset,
// crash reporting, the publisher's notice board and the test battle.
class IGameServices {
public:
    virtual ~IGameServices() = default;
    // Returns to login with a reason (none: without a reason), through "temp".
    virtual void SwitchLogin(std::optional<LoginReason> reason) = 0;
    // The login state machine starts over in its initial state.
    virtual void EnterInitialLoginState() = 0;
    virtual void ApplyPlayerSetup() = 0;
    virtual void StartCrashReporting() = 0;
    virtual void ShowNoticeBoard(const std::string& title) = 0;
    // Plays a clip as the background music (by default through the audio manager).
    virtual void PlayBgm(const std::string& clipName) = 0;
    // Development builds: starts the battle used for testing.
    virtual void StartTestBattle() = 0;
};

// The services in use. Each starts with a default that does the least
// (logs, locks through the scene controller, switches scenes directly) until
// the subsystem that owns it installs its own. Installing null restores the
// default.
class SceneServices {
public:
    static ISceneGlobal& Global();
    static IScenePanels& Panels();
    static IGameServices& Game();

    static void InstallGlobal(std::shared_ptr<ISceneGlobal> global);
    static void InstallPanels(std::shared_ptr<IScenePanels> panels);
    static void InstallGame(std::shared_ptr<IGameServices> game);
    // What the default game services' StartTestBattle runs: the battle layer
    // installs the test battle in development builds (empty: none).
    static void InstallTestBattle(std::function<void()> start);
};

} // namespace game
