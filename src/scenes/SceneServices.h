#pragma once

#include "core/Routine.h"
#include "scenes/LoginReason.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/QXTarnMsgbox.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ILoadingBehavior;

// What the scene framework and the screens need of the persistent global
// scene: the panel event lock of the current main scene, the loading
// behaviour of a switch, the message-box queue and the mission-note queue.
//
// Every message box is one QXTarnMsgbox request appended to the queue; the
// boxes show one at a time in request order. A requester yields the request
// to wait and then reads its `ack` (and `arg`).
class ISceneGlobal {
public:
    using MsgboxPtr = std::shared_ptr<QXTarnMsgbox>;

    virtual ~ISceneGlobal() = default;
    // Sets the current main scene's panel event lock to the opposite of `enable`.
    virtual void DoSetColliderEnable(bool enable) = 0;
    // The loading behaviour prepared for `sceneName`, or null when there is none.
    virtual ILoadingBehavior* DoShowTransitionsPanel(const std::string& sceneName) = 0;
    // Appends an already built request to the message-box queue.
    virtual void RequestMsgbox(const MsgboxPtr& request) = 0;
    // No box is queued or showing.
    virtual bool isMsgboxEmpty() const { return true; }
    // Appends a note to the mission-note queue (shown while no lock bit is set).
    virtual void ShowMissionNote(const MissionNoteParam& note);
    virtual bool isMissionNoteEmpty() const { return true; }
    // The message-box and mission-note panels are loaded again (each whose
    // queue is idle), before a main-scene switch.
    virtual void LoadGlobalPanel() {}
    // The blocking loading overlay, shown with a tip or hidden, in request order.
    virtual void ShowLoadingRabbit(const std::string& tip) { (void)tip; }
    virtual void HideLoadingRabbit() {}
    // A tutorial runs: the back key is not answered.
    virtual bool IsTutorialRunning() const { return false; }
    // Shows or hides the loading tip of the global loading panel, when it exists.
    virtual void ShowLoadingBar(bool show) { (void)show; }
    // Activates the news panel with `value` (a NewsData or a page address)
    // when it is not active; closes it when it is.
    virtual void ShowNews(std::any value);
    virtual void CloseNews() {}
    // The standard box flows: the box of a server answer code, the
    // not-enough-gold question, the not-enough message of a reward type.
    // Null when no flows are installed (the default logs).
    virtual RoutinePtr coShowMsgBoxAck(int code);
    virtual RoutinePtr coGoldNotEnough();
    virtual RoutinePtr coRewardNotEnough(int rewardType);
    // Sets (`needlock`) or clears the bits `lk` of the mission-note lock.
    virtual void SetMissionNoteLock(bool needlock, eMissionNoteLock lk);
    int MissionNoteLock() const { return nLockMissionNote; }

    MsgboxPtr RequestMsgbox_Warning(const std::string& content, int time);
    MsgboxPtr RequestMsgbox_Confirm(const std::string& content, const std::string& strYes);
    MsgboxPtr RequestMsgbox_YesNo(const std::string& content, bool isBuy);
    MsgboxPtr RequestMsgbox_Custom(const std::string& content, const std::string& strYes, const std::string& strNo);
    MsgboxPtr RequestMsgbox_BuyEnergy();
    MsgboxPtr RequestMsgbox_PayMoneyOrDiamond(const std::string& title, const std::string& content, int money,
                                              int diamond);
    MsgboxPtr RequestMsgbox_InputPage(const std::string& title, const std::string& content, int inputLimit,
                                      const std::string& defaultText, int inputLimitByte);
    MsgboxPtr RequestMsgbox_InvitePage(const std::string& title, int type);
    MsgboxPtr RequestMsgbox_Disassemble(int type, std::vector<int> heroList);
    MsgboxPtr RequestMsgbox_Friend();
    MsgboxPtr RequestMsgbox_Exp();
    MsgboxPtr RequestMsgbox_TimeCost(const std::string& title, int time);
    MsgboxPtr RequestMsgbox_inviteSocial(const std::string& orvoProviderKey);
    // A warning that only its close button closes.
    MsgboxPtr ShowSystemMsg(const std::string& msg) { return RequestMsgbox_Warning(msg, -1); }

protected:
    int nLockMissionNote = 0;

private:
    MsgboxPtr Queue(MsgboxPtr request);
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
    // What the default game services' StartTestBattle runs: the client
    // installs the login screen's test fight in development builds (empty:
    // none).
    static void InstallTestBattle(std::function<void()> start);
    // What the default game services' SwitchLogin runs: the application
    // switches (GameGlobal) install theirs (empty: a plain switch to "temp").
    static void InstallSwitchLogin(std::function<void(std::optional<LoginReason>)> switchLogin);
};

} // namespace game
