#pragma once

#include "core/QXTimeCost.h"
#include "core/Routine.h"
#include "core/Task.h"
#include "net/NetConnectionEvents.h"
#include "engine/core/Ref.h"
#include "scenes/LobbyBackground.h"
#include "scenes/NewsData.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneGlobalLogin.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UITexture;
}

namespace game {

class FlashBaseRequest;
class NetManager;

// What the login sequence reads of the layers above the scenes (the player,
// its match, the battle queue); the client installs the real one. The default
// knows no player: not new, no multiplayer match, nothing to load.
class ILoginSequenceFacts {
public:
    virtual ~ILoginSequenceFacts() = default;
    // The signed-in player still has to choose a name (flag bit 28).
    virtual bool isNewPlayer() const = 0;
    // The current match has several human players.
    virtual bool isMultiPlayer() const = 0;
    // The stage of the current battle and the fight passes accepted so far.
    virtual int StageID() const = 0;
    virtual std::uint32_t TotalSerial() const = 0;
    // The synchronised values of the current player have not arrived yet.
    virtual bool NeedsSyncData() const = 0;
    // Loads or updates them; the sequence waits for the routine.
    virtual RoutinePtr LoadSyncData() = 0;
    // The application switch to the lobby.
    virtual void SwitchLobby() = 0;
};

// The persistent root scene: the login state shared by the whole client, the
// server address and credentials, the login sequence that takes a signed-in
// account to a player on the map, the reactions to the connection's events
// with the 30 s reconnect window and its retry box, and the ping.
//
// It lives on the client's persistent overlay for the life of the process
// and is never the scene controller's current scene. From its first login
// on it owns the network manager's events and steps the manager once a
// frame (a development run that keeps a connection of its own, and never
// signs in, keeps it).
class SceneGlobal final : public SceneBase, public NetConnectionEvents {
public:
    enum class eLoginType {
        NONE = 0,
        INPUT_LOGIN = 1,
        GUEST_LOGIN = 2,
        FACEBOOK_LOGIN = 3,
        GID_LOGIN = 4,
        WyGAME_LOGIN = 5,
        ORVO_LOGIN = 6,
        STEAM_LOGIN = 7,
        MRB_STEAM_LOGIN = 8,
    };
    // The login state (shared with the server messages' handlers).
    using eLoginState = game::eLoginState;

    static constexpr std::uint16_t LoginRequest = 3;
    static constexpr std::uint16_t MapEntryRequest = 4;
    static constexpr std::uint16_t PingRequest = 6;
    static constexpr std::uint16_t ApiLoginRequest = 73;
    // The phone's device type; the desktop build sends it too.
    static constexpr std::uint16_t LoginDeviceType = 2000;
    static constexpr float ReconnectWindowSeconds = 30.0f;
    static constexpr float StepSeconds = 30.0f;
    static constexpr float RetryPauseSeconds = 3.0f;
    static constexpr double PingIntervalSeconds = 12.0;
    static constexpr double PingTimeoutSeconds = 13.0;
    // The login error string of the retry box.
    static constexpr int RetryBoxString = 8;
    // The box of a sign-in whose game server never answered: our own text,
    // as the design data has none that names the address.
    static std::string UnreachableText(const std::string& host, int port);

    SceneGlobal();
    ~SceneGlobal() override;

    // The global scene of the process; null when none lives.
    static SceneGlobal* Instance();

    // Class-wide login state and data, kept for every reconnect.
    static inline eLoginType LoginType = eLoginType::NONE;
    static inline eLoginState LoginState = eLoginState::Title;
    static inline std::string UserAccount;
    static inline std::string UserPassword;
    static inline std::string UserAuthCode;
    static inline std::string ConnectAddress;
    static inline int ConnectPort = 0;
    // The last round trip in whole milliseconds, -1 when unknown.
    static inline std::int32_t lastPingTime = -1;
    // Real time since start-up when the outstanding ping went out; 0: none.
    static inline float lastPingStamp = 0.0f;

    // Every change of the login state goes through here (logged).
    static void SetLoginState(eLoginState state);
    // Sees every change (tests, the development build's log).
    static void SetStateObserver(std::function<void(eLoginState)> observer);

    // An account without a password: an earlier account's password must not
    // go out with this one.
    static void SetLoginInfo(std::string account, std::string authCode);
    static void SetGIDLoginInfo(std::string loginGID, std::string loginPwd, std::string authCode);
    static void SetLoginServer(std::string address, int port);
    // Forgets account, password and auth code (the return to login); the
    // server address stays.
    static void ClearLoginInfo();

    // The login request of the current login type and credentials.
    static std::shared_ptr<FlashBaseRequest> MakeLoginRequest();
    static std::shared_ptr<FlashBaseRequest> MakeApiLoginRequest();
    static std::shared_ptr<FlashBaseRequest> MakeMapEntryRequest(int stageId, std::uint32_t totalSerial);
    static std::shared_ptr<FlashBaseRequest> MakePingRequest(float stamp);

    static void InstallFacts(std::shared_ptr<ILoginSequenceFacts> facts);
    static ILoginSequenceFacts& Facts();

    // The full-screen pictures behind the screens: the current one and the
    // one above it that fades out when the picture changes.
    static constexpr double BackgroundFadeSeconds = 0.35;
    static constexpr double BackgroundPollSeconds = 0.1;
    void SetBackgrounds(engine::UITexture* background, engine::UITexture* backgroundAlpha);
    // The background id shown (-1: hidden, in a battle).
    int BackgroundId() const { return backgroundId_; }

    // The device's back key asks whether to quit; a test installs its own quit.
    static void SetQuitAction(std::function<void()> quit);

    // The connection of the process (NetManager::Instance).
    static NetManager& Net();

    // Executors of services that outlive every screen (the pay store's
    // purchases), stepped each frame after the connection by the global
    // scene that runs. An owner unlinks its executor before it goes.
    static void LinkServiceExecutor(QxCoroutineExecuter* executor);
    static void UnlinkServiceExecutor(QxCoroutineExecuter* executor);
    static void StepServiceExecutors();

    // Appends the login sequence from the login screen, while the state is
    // Login_Fail or lower.
    void LoginServer();
    // The return to login: the login sequences, retry boxes and pauses
    // queued are dropped (the ping, the box queues and the back key go on).
    void DropLoginQueue();
    // Whether the reconnect window runs (for tests and the log).
    bool ReconnectWindowRunning() const { return !lastConnectTime_.IsEnd(); }

    void OnNetConneted() override;
    void OnNetDisconnected(int reason) override;
    void OnNetMessage(FlashResponseBase& message) override;
    using SceneBase::OnNetMessage;

    // The shared services of every scene.
    // On the current main scene: back to the remembered sub scene and the
    // lobby frame's previous mode, else to "home" and the frame's home mode.
    static void RunBackLastScene();
    // Closes a sub scene of the global scene by name (unknown names: nothing).
    void CloseSubScene(const std::string& subSceneName);
    using SceneBase::CloseSubScene;
    // Shows or hides the loading tip of the global loading panel.
    void ShowLoadingBar(bool show);
    // "Panel_news" with a record or a page address, when it is not active.
    void Show_News(const NewsData& data);
    void Show_News(const std::string& url);
    void Close_News();
    // The desktop build has no web view.
    void Show_Webview(const std::string& url);
    void Close_Webview() {}
    // The standard boxes, each a parallel task of this scene: a server note
    // code (message 401), a server warning code (421), the not-enough-gold
    // question and the not-enough message of a reward type.
    void ShowServernGameNote(int ack);
    void ShowServernWarning(int ack);
    void OnGoldNotEnough();
    void OnRewardNotEnough(int rewardType);

    // What the ping echo (server message 9) does: takes the round trip when
    // it carries the outstanding stamp.
    static void OnPingEcho(std::uint16_t echo);

protected:
    void Awake() override;
    void OnSceneAwake() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override;
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override;

private:
    Task coLoginProcess(bool isFromLogin);
    Task coShowRetryMsg();
    Task coShowUnreachableMsg(std::string host, int port);
    Task coPing();
    Task coEscapeKey();
    Task coUpdateBackground();
    void ShowPicture(engine::UITexture* texture, int id);
    // Runs a standard box flow beside everything else; logs when there is none.
    void StartFlow(RoutinePtr flow, std::string_view what);
    // Closes the connection without force: its disconnect reaction follows.
    void CloseConnection();

    // A login sequence has connected: the events are ours and we step the manager.
    bool ownsConnection_ = false;
    // A connection of this sign-in has reached the server: a later loss is a
    // lost connection, not a server that cannot be reached.
    bool connectedOnce_ = false;
    QXTimeCost lastConnectTime_;
    engine::Ref<engine::UITexture> background_;
    engine::Ref<engine::UITexture> backgroundAlpha_;
    int backgroundId_ = LobbyBackground::Default;
    QXTimeCost stepWatch_;
};

} // namespace game
