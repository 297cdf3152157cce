/*
 * Keeps the game's server session going across main scenes and offers shared box and page helpers.
 * LoginServer and OnNetDisconnected put sign-in sequences on the scene's ordered queue, where
 * coLoginProcess walks LoginState step by step; other code moves that state on, and the sequence
 * watches for the change. The ping, the background and the back key run beside the queue as
 * endless coroutines. The connection's events come here, and the manager is stepped here, only
 * after the first sequence has taken the connection over.
 */
#include "scenes/SceneGlobal.h"

#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "assets/QxAssetManager.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"
#include "net/NetManager.h"
#include "net/NetMsgboxRequests.h"
#include "net/NetReceiverBase.h"
#include "scenes/LobbyFrameModes.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game {

namespace {

// A function-local static is built on first use, so this can be read before a global scene exists
// and then gives null.
SceneGlobal*& Live() {
    static SceneGlobal* live = nullptr;
    return live;
}

// An empty function means that the back key quits through the engine.
std::function<void()>& QuitAction() {
    static std::function<void()> quit;
    return quit;
}

// Stands in until InstallFacts supplies real answers: an existing player, no multiplayer stage and
// nothing to sync. SwitchLobby only queues the switch and does not wait for it.
class DefaultFacts final : public ILoginSequenceFacts {
public:
    bool isNewPlayer() const override { return false; }
    bool isMultiPlayer() const override { return false; }
    int StageID() const override { return 0; }
    std::uint32_t TotalSerial() const override { return 0; }
    bool NeedsSyncData() const override { return false; }
    RoutinePtr LoadSyncData() override { return nullptr; }
    void SwitchLobby() override {
        SceneController::Instance()->SwitchScene(std::string(SceneNameDefine::MAIN_SCENE_LOBBY), {}, true);
    }
};

// Static, so an observer can be set before the global scene is created and stays set after it is
// gone.
std::function<void(SceneGlobal::eLoginState)>& StateObserver() {
    static std::function<void(SceneGlobal::eLoginState)> observer;
    return observer;
}

std::shared_ptr<ILoginSequenceFacts>& FactsSlot() {
    static std::shared_ptr<ILoginSequenceFacts> facts;
    return facts;
}

std::string CurrentSceneName() {
    // Asking for the instance could create the controller, so an untouched one is reported as no
    // scene. The empty name then makes InScene false for every named scene.
    if (!SceneController::IsTouched()) return {};
    SceneBase* scene = SceneController::Instance()->CurScene();
    return scene ? scene->SceneName() : std::string();
}

bool InScene(std::string_view name) { return CurrentSceneName() == name; }

// A pause on real time: the reconnect and ping timing go on while the game
// time is scaled or stopped.
Task coWaitRealSeconds(double seconds) {
    // The end is fixed once and tested once per frame, so the pause overshoots by up to a frame
    // but does not add up errors.
    const double end = engine::Time::RealtimeSinceStartup() + seconds;
    while (engine::Time::RealtimeSinceStartup() < end) co_yield nullptr;
}

// The ping's stamp: the whole seconds of the send time, cut to 16 bits.
std::uint16_t StampOf(float seconds) {
    // The fraction is dropped first, then the value wraps every 65536 s: 12.9 gives 12, and
    // 70000.5 gives 70000 - 65536 = 4464.
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(seconds) & 0xFFFF);
}

} // namespace

SceneGlobal::SceneGlobal() : SceneBase(SceneType::Main) {}

SceneGlobal::~SceneGlobal() {
    // Only the live instance clears the shared state. If a newer global scene has already taken
    // over in Awake, its pointer and its confirm handler must survive this destructor.
    if (Live() != this) return;
    Live() = nullptr;
    NetMsgboxRequests::SetConfirmHandler({});
}

SceneGlobal* SceneGlobal::Instance() { return Live(); }

NetManager& SceneGlobal::Net() { return NetManager::Instance(); }

void SceneGlobal::SetLoginState(eLoginState state) {
    // Setting the same state again is silent, so the observer hears of changes only. The new state
    // is stored before the observer runs, so it can read LoginState or set a further state.
    if (LoginState == state) return;
    LoginState = state;
    Log::Info("login state {0}", ToString(state));
    if (StateObserver()) StateObserver()(state);
}

void SceneGlobal::SetStateObserver(std::function<void(eLoginState)> observer) { StateObserver() = std::move(observer); }

void SceneGlobal::SetLoginInfo(std::string account, std::string authCode) {
    UserAccount = std::move(account);
    // The login without a password clears the old one; otherwise a password left from
    // SetGIDLoginInfo would be sent along with the new account.
    UserPassword.clear();
    UserAuthCode = std::move(authCode);
}

void SceneGlobal::SetGIDLoginInfo(std::string loginGID, std::string loginPwd, std::string authCode) {
    UserAccount = std::move(loginGID);
    UserPassword = std::move(loginPwd);
    UserAuthCode = std::move(authCode);
}

// Takes effect at the next login sequence, which reads both values when it connects; a connection
// already open is not moved.
void SceneGlobal::SetLoginServer(std::string address, int port) {
    ConnectAddress = std::move(address);
    ConnectPort = port;
}

void SceneGlobal::ClearLoginInfo() {
    UserAccount.clear();
    UserPassword.clear();
    UserAuthCode.clear();
}

// The fields are read by position, so the order of the writes is the message layout. Each branch
// writes one type byte and three strings, and the device type closes the message for all of them.
std::shared_ptr<FlashBaseRequest> SceneGlobal::MakeLoginRequest() {
    auto request = std::make_shared<FlashBaseRequest>(LoginRequest);
    switch (LoginType) {
    case eLoginType::GUEST_LOGIN:
        request->WriteUInt8(static_cast<int>(eLoginType::GUEST_LOGIN));
        request->WriteString(UserAccount);
        // The build number takes the place that the password has in the other layouts.
        request->WriteString(std::to_string(VyrGlobal::buildNumber));
        request->WriteString(UserAuthCode);
        break;
    case eLoginType::GID_LOGIN:
    case eLoginType::WyGAME_LOGIN:
    case eLoginType::ORVO_LOGIN:
    case eLoginType::STEAM_LOGIN:
    case eLoginType::MRB_STEAM_LOGIN:
        request->WriteUInt8(static_cast<int>(LoginType));
        request->WriteString(UserAccount);
        request->WriteString(UserPassword);
        request->WriteString(UserAuthCode);
        break;
    // Login types without a layout of their own are sent as INPUT_LOGIN, so the type byte can
    // differ from LoginType here.
    case eLoginType::NONE:
    case eLoginType::INPUT_LOGIN:
    case eLoginType::FACEBOOK_LOGIN:
        request->WriteUInt8(static_cast<int>(eLoginType::INPUT_LOGIN));
        request->WriteString(UserAccount);
        request->WriteString(UserPassword);
        // The server's layout names this field only by its text.
        request->WriteString("TryLogin");
        break;
    }
    request->WriteUInt16(LoginDeviceType);
    return request;
}

std::shared_ptr<FlashBaseRequest> SceneGlobal::MakeApiLoginRequest() {
    auto request = std::make_shared<FlashBaseRequest>(ApiLoginRequest);
    request->WriteUInt8(static_cast<int>(LoginType));
    // Only this login type adds texts after the type byte; for the others the message ends there.
    if (LoginType == eLoginType::ORVO_LOGIN) {
        for (const std::string& text : QXOrvoGamePlugin::getOrvoSpriglyInfo()) request->WriteString(text);
    }
    return request;
}

std::shared_ptr<FlashBaseRequest> SceneGlobal::MakeMapEntryRequest(int stageId, std::uint32_t totalSerial) {
    auto request = std::make_shared<FlashBaseRequest>(MapEntryRequest);
    request->WriteUInt16(stageId);
    request->WriteUInt32(totalSerial);
    return request;
}

std::shared_ptr<FlashBaseRequest> SceneGlobal::MakePingRequest(float stamp) {
    auto request = std::make_shared<FlashBaseRequest>(PingRequest);
    // Only the 16-bit stamp travels. The full send time stays in lastPingStamp, and OnPingEcho
    // cuts it the same way to compare.
    request->WriteUInt16(StampOf(stamp));
    return request;
}

void SceneGlobal::InstallFacts(std::shared_ptr<ILoginSequenceFacts> facts) { FactsSlot() = std::move(facts); }

ILoginSequenceFacts& SceneGlobal::Facts() {
    // The default is made on demand, so callers need no null check, and installing a null pointer
    // brings the default back at the next call.
    if (!FactsSlot()) FactsSlot() = std::make_shared<DefaultFacts>();
    return *FactsSlot();
}

void SceneGlobal::SetQuitAction(std::function<void()> quit) { QuitAction() = std::move(quit); }

void SceneGlobal::Awake() {
    // The global scene is never the controller's current scene: it does not
    // announce itself the way the other main scenes do.
    SetSceneName("global");
    SetProgress(1.0f);
    Live() = this;
    // The network code's boxes (a refused or unanswered simple command) join
    // this scene's box queue.
    NetMsgboxRequests::SetConfirmHandler([](const NetMsgboxRequests::Confirm& box) {
        SceneServices::Global().RequestMsgbox_Confirm(box.content, box.strYes);
    });
    OnSceneAwake();
}

void SceneGlobal::OnSceneAwake() {}

void SceneGlobal::OnSceneStart() {
    // These three never end, so they are added as parallel nodes with +. Put on the ordered queue
    // with /, the first would block each login sequence behind it.
    CoroutineWorker() + RoutinePtr(coPing());
    CoroutineWorker() + RoutinePtr(coUpdateBackground());
    CoroutineWorker() + RoutinePtr(coEscapeKey());
}

void SceneGlobal::OnSceneUpdate() {
    // Before the first login sequence sets ownsConnection_, this scene leaves the manager
    // unstepped.
    if (ownsConnection_) Net().Update();
    StepServiceExecutors();
}

namespace {
std::vector<QxCoroutineExecuter*>& ServiceExecutors() {
    static std::vector<QxCoroutineExecuter*> executors;
    return executors;
}
} // namespace

// The list holds plain pointers and owns nothing: an executor must be unlinked before it is
// destroyed. Null is ignored, and so is a second link, which would otherwise step the executor
// twice a frame.
void SceneGlobal::LinkServiceExecutor(QxCoroutineExecuter* executor) {
    auto& executors = ServiceExecutors();
    if (executor && std::find(executors.begin(), executors.end(), executor) == executors.end())
        executors.push_back(executor);
}

void SceneGlobal::UnlinkServiceExecutor(QxCoroutineExecuter* executor) {
    auto& executors = ServiceExecutors();
    executors.erase(std::remove(executors.begin(), executors.end(), executor), executors.end());
}

void SceneGlobal::StepServiceExecutors() {
    // A step may link or unlink executors: the ones linked now are stepped.
    const std::vector<QxCoroutineExecuter*> executors = ServiceExecutors();
    // The copy keeps the loop valid while the list changes, and the second look-up skips executors
    // dropped meanwhile: if the first one's step unlinks and destroys the second, the second is
    // not touched. One linked during the loop waits for the next frame.
    for (QxCoroutineExecuter* executor : executors)
        if (std::find(ServiceExecutors().begin(), ServiceExecutors().end(), executor) != ServiceExecutors().end())
            executor->Update();
}

void SceneGlobal::OnSceneDestroy() {
    // The manager holds a pointer to this scene since the first login sequence; it must be taken
    // back before the scene is gone.
    if (ownsConnection_) Net().SetEvents(nullptr);
}

void SceneGlobal::LoginServer() {
    // A state past Login_Fail means that a sequence has already moved on, so a repeated sign-in
    // request is ignored instead of queueing a second one.
    if (static_cast<int>(LoginState) > static_cast<int>(eLoginState::Login_Fail)) return;
    CoroutineWorker() / RoutinePtr(coLoginProcess(true));
}

void SceneGlobal::DropLoginQueue() {
    // Only the ordered queue: the ping, the box queues and the back key are
    // parallel nodes and go on.
    CoroutineWorker().ClearTask();
}

void SceneGlobal::CloseConnection() {
    Net().Disconnect(false);
}

void SceneGlobal::OnNetConneted() {
    // From now on a lost connection counts as a drop to be retried within the window, not as a
    // server that cannot be reached. The login message is sent from here, while coLoginProcess
    // waits for the state to leave Login.
    connectedOnce_ = true;
    Net().SendLogin(MakeLoginRequest());
}

// Login_Fail ends the wait of a running coLoginProcess. The box, the pause and the new sequence
// queued below run in that order, and only after the running sequence has ended.
void SceneGlobal::OnNetDisconnected(int reason) {
    if (static_cast<int>(LoginState) < static_cast<int>(eLoginState::Account_Ok)) return;
    SetLoginState(eLoginState::Login_Fail);
    Log::Warn("OnNetDisconnected ({0})", reason);
    if (!connectedOnce_ && Net().LastConnectFailed()) {
        // Nothing answers at the address: say so at once and where, instead of
        // "connection lost" 30 s later for a connection there never was.
        // Closing the box tries again, as the retry box does.
        lastConnectTime_.End();
        CoroutineWorker() / RoutinePtr(coShowUnreachableMsg(ConnectAddress, ConnectPort));
        CoroutineWorker() / RoutinePtr(coWaitRealSeconds(RetryPauseSeconds));
        CoroutineWorker() / RoutinePtr(coLoginProcess(false));
        return;
    }
    bool showBox = false;
    // The first drop opens the window and asks nothing. Later drops retry silently until the
    // window is used up; then the box comes first, and coShowRetryMsg ends the window so that the
    // next sequence opens a new one.
    if (lastConnectTime_.IsEnd()) {
        lastConnectTime_.Start(ReconnectWindowSeconds);
    } else if (InScene(SceneNameDefine::MAIN_SCENE_BATTLE)) {
        // In a battle without pending replies the client keeps retrying
        // without asking.
        showBox = Net().IsBlocking() && lastConnectTime_.IsTimeUp();
    } else {
        showBox = lastConnectTime_.IsTimeUp();
    }
    if (showBox) CoroutineWorker() / RoutinePtr(coShowRetryMsg());
    // Only reason 0 gets the pause; for other reasons the next attempt follows as soon as the
    // queue reaches it.
    if (reason == 0) CoroutineWorker() / RoutinePtr(coWaitRealSeconds(RetryPauseSeconds));
    CoroutineWorker() / RoutinePtr(coLoginProcess(false));
}

void SceneGlobal::OnNetMessage(FlashResponseBase& message) {
    if (NetReceiverBase* receiver = netReceiver()) {
        receiver->OnSvrNetEvent(message.prt(), message);
        return;
    }
    Log::Warn("server message {0} without a receiver; dropped", message.prt());
}

void SceneGlobal::OnPingEcho(std::uint16_t echo) {
    // A zero stamp means that no ping is out, so a late or repeated echo changes nothing. A ping
    // sent at 12.25 s expects echo 12; if it arrives at 12.5 s, lastPingTime becomes 250. Clearing
    // the stamp is what lets coPing go on.
    if (lastPingStamp == 0.0f || echo != StampOf(lastPingStamp)) return;
    lastPingTime = static_cast<std::int32_t>(
        std::floor((engine::Time::RealtimeSinceStartup() - lastPingStamp) * 1000.0));
    lastPingStamp = 0.0f;
}

// Walks Login, API, Scene and Map. For each step it sets the state, starts the work and yields
// until the state moves; unless the matching _Ok state follows, it closes the connection and ends.
// Retrying is left to OnNetDisconnected, which queues a new sequence.
Task SceneGlobal::coLoginProcess(bool isFromLogin) {
    // A sequence queued before a return to login must not sign the old
    // account in behind the login scenes.
    if (static_cast<int>(LoginState) < static_cast<int>(eLoginState::Account_Ok)) {
        Log::Info("login sequence dropped: the state is {0}", ToString(LoginState));
        co_return;
    }
    // A sign-in from the login screen starts afresh: its server has not
    // answered yet.
    if (isFromLogin) connectedOnce_ = false;
    if (!isFromLogin) {
        QXOrvoGamePlugin::isNeedCheckUpdate = true;
        if (!InScene(SceneNameDefine::MAIN_SCENE_LOGIN)) QXOrvoGamePlugin::isNeedCheckLogin = true;
    }
    // Started only when ended, so attempts in a row share one window; restarting it each time
    // would put off the retry box again and again.
    if (lastConnectTime_.IsEnd()) lastConnectTime_.Start(ReconnectWindowSeconds);
    stepWatch_.Start(StepSeconds);
    // The state is set before Connect: set afterwards, it would overwrite a result reported during
    // the call.
    SetLoginState(eLoginState::Login);
    // From the first login on the connection's events are the global
    // scene's, and it steps the manager.
    ownsConnection_ = true;
    Net().SetEvents(this);
    Net().Connect(ConnectAddress, ConnectPort);

    // Waits while the state is `waiting`; the step watch gives up by closing.
    auto timedOut = [this] {
        // Tested inside each timed wait. After a timeout the sequence returns at once, without
        // looking at the state again.
        if (!stepWatch_.IsTimeUp()) return false;
        Log::Warn("login step {0} timed out", ToString(LoginState));
        CloseConnection();
        return true;
    };

    while (LoginState == eLoginState::Login) {
        if (timedOut()) co_return;
        co_yield nullptr;
    }
    // The wait ends on any change, so a drop that set Login_Fail also arrives here and must not go
    // on to the API step.
    if (LoginState != eLoginState::Login_Ok) {
        CloseConnection();
        co_return;
    }
    SceneServices::Global().HideLoadingRabbit();
    stepWatch_.Start(StepSeconds);
    SetLoginState(eLoginState::API);
    Net().SendLogin(MakeApiLoginRequest());

    while (LoginState == eLoginState::API) {
        if (timedOut()) co_return;
        co_yield nullptr;
    }
    if (LoginState != eLoginState::API_Ok) {
        CloseConnection();
        co_return;
    }
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "GAME_LOGIN_E");
    SetLoginState(eLoginState::Scene);
    ILoginSequenceFacts& facts = Facts();
    // After a reconnect the player stays in the lobby or the battle and nothing is loaded. From
    // any other scene the lobby switch is started, and the loop below waits until other code sets
    // Scene_Ok.
    if (InScene(SceneNameDefine::MAIN_SCENE_LOBBY)) {
        // A new player's lobby sets Scene_Ok once the name is chosen.
        if (!facts.isNewPlayer()) SetLoginState(eLoginState::Scene_Ok);
    } else if (InScene(SceneNameDefine::MAIN_SCENE_BATTLE)) {
        SetLoginState(eLoginState::Scene_Ok);
    } else {
        facts.SwitchLobby();
    }
    QXOrvoGamePlugin::isUserInfoUpdate = !facts.isNewPlayer();

    // The scene step has no time limit.
    while (LoginState == eLoginState::Scene) co_yield nullptr;
    if (LoginState != eLoginState::Scene_Ok) {
        CloseConnection();
        co_return;
    }
    // The watch still runs from the API step, and the scene step may have taken longer than
    // StepSeconds; without a restart the map step could time out at once.
    stepWatch_.Start(StepSeconds);
    SetLoginState(eLoginState::Map);
    if (facts.isMultiPlayer()) {
        Net().SendLogin(MakeMapEntryRequest(facts.StageID(), facts.TotalSerial()));
    } else {
        // Outside multiplayer the message keeps its layout and carries zeros for both values.
        Net().SendLogin(MakeMapEntryRequest(0, 0));
    }

    while (LoginState == eLoginState::Map) {
        if (timedOut()) co_return;
        co_yield nullptr;
    }
    if (LoginState != eLoginState::Map_Ok) {
        CloseConnection();
        co_return;
    }
    // The session is up again, so the next drop gets a full window of its own.
    lastConnectTime_.End();
    Net().ProcessReceive();
    // Yielding the load keeps the ordered queue busy, so a sequence queued meanwhile starts only
    // after the data load has ended. A null routine means there is nothing to wait for.
    if (Facts().NeedsSyncData()) {
        if (RoutinePtr load = Facts().LoadSyncData()) co_yield load;
    }
}

std::string SceneGlobal::UnreachableText(const std::string& host, int port) {
    const bool bare = host.find(':') != std::string::npos;  // an IPv6 address
    // The brackets keep the port apart from the colons of the host: "a:b" with port 80 gives
    // "[a:b]:80", while "ab" gives "ab:80".
    const std::string address = (bare ? "[" + host + "]" : host) + ":" + std::to_string(port);
    return "The game server at " + address + " cannot be reached. Close this to try again.";
}

// The host is taken by value: the coroutine runs later from the queue, when ConnectAddress may
// already have been changed.
Task SceneGlobal::coShowUnreachableMsg(std::string host, int port) {
    Log::Warn("the game server {0}:{1} cannot be reached", host, port);
    auto box = SceneServices::Global().RequestMsgbox_Confirm(UnreachableText(host, port), std::string());
    while (!box->isDone) co_yield nullptr;
}

Task SceneGlobal::coShowRetryMsg() {
    // Ended before the box opens, so the time the player leaves it open does not count against the
    // window of the next attempt.
    lastConnectTime_.End();
    auto box = SceneServices::Global().RequestMsgbox_Confirm(
        GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, RetryBoxString), std::string());
    while (!box->isDone) co_yield nullptr;
}

// Keeps at most one ping out. lastPingStamp is the send time while an echo is awaited and 0
// otherwise; lastPingTime is the last round trip in milliseconds, or -1 while none is known.
Task SceneGlobal::coPing() {
    lastPingTime = -1;
    lastPingStamp = 0.0f;
    while (true) {
        while (!ownsConnection_ || !Net().IsConnected()) co_yield nullptr;
        lastPingStamp = static_cast<float>(engine::Time::RealtimeSinceStartup());
        // A stamp of exactly 0 would read as "none outstanding".
        if (lastPingStamp == 0.0f) lastPingStamp = 1e-6f;
        Net().Send(MakePingRequest(lastPingStamp));
        // Three things end this wait: the echo, which zeroes the stamp in OnPingEcho, a lost
        // connection, or the timeout, which closes the connection itself.
        while (Net().IsConnected() && lastPingStamp != 0.0f) {
            if (engine::Time::RealtimeSinceStartup() - lastPingStamp > PingTimeoutSeconds) {
                Log::Warn("no ping echo in {0} s: closing", PingTimeoutSeconds);
                CloseConnection();
                break;
            }
            co_yield nullptr;
        }
        // Only an answered ping on a live connection is followed by the interval; the other two
        // endings fall through to the reset.
        if (lastPingStamp == 0.0f && Net().IsConnected()) {
            QXOrvoGamePlugin::spriglyFlushEvents();
            co_yield coWaitRealSeconds(PingIntervalSeconds);
            continue;
        }
        // Forgetting the stamp makes an echo of the lost ping count for nothing after a reconnect.
        lastPingStamp = 0.0f;
        lastPingTime = -1;
    }
}

Task SceneGlobal::coEscapeKey() {
    while (true) {
        // Yielding first matters: each continue below comes back here, and without the yield the
        // loop would spin within one frame.
        co_yield nullptr;
        if (!engine::Engine::Exists()) continue;
        if (!engine::Input::Current().GetKeyDown(engine::KeyCode::Escape)) continue;
        // The key is ignored during a switch, outside the login and lobby scenes, in a tutorial
        // and while another box is queued. A press at such a time is dropped, not remembered.
        if (SceneController::Instance()->isLoading()) continue;
        if (!InScene(SceneNameDefine::MAIN_SCENE_LOGIN) && !InScene(SceneNameDefine::MAIN_SCENE_LOBBY)) continue;
        if (SceneServices::Global().IsTutorialRunning() || !SceneServices::Global().isMsgboxEmpty()) continue;
        VyrGlobal::MobileShake();
        // The loop stands still until this box is closed, so pressing the key again cannot stack a
        // second one.
        auto box = SceneServices::Global().RequestMsgbox_YesNo(GameData::GetUIString(PanelUiDefine::COMMON, 60), false);
        while (!box->isDone) co_yield nullptr;
        if (box->ack == MsgboxAck::Yes) {
            if (QuitAction()) {
                QuitAction()();
            } else {
                engine::Engine::Current().Quit();
            }
        }
    }
}

} // namespace game

namespace game {

// Should be called before coUpdateBackground takes its first step, because only that step sets the
// width and shows the first picture. Widgets given later are picked up by the poll when the wanted
// picture changes.
void SceneGlobal::SetBackgrounds(engine::UITexture* background, engine::UITexture* backgroundAlpha) {
    background_ = background;
    backgroundAlpha_ = backgroundAlpha;
}

void SceneGlobal::ShowPicture(engine::UITexture* texture, int id) {
    if (!texture) return;
    std::shared_ptr<engine::Texture> picture;
    // Without an engine or after a failed load the picture stays null; the widget is then emptied
    // instead of keeping the old picture.
    if (engine::Engine::Exists())
        QxAssetManager::Instance()->TryLoadObject(picture, LobbyBackground::GetBackGroundName(id));
    if (!picture) Log::Warn("the background {0} cannot be loaded", LobbyBackground::GetBackGroundName(id));
    texture->SetMainTexture(std::move(picture));
}

// lastId is the picture the loop has finished showing, or -1 while a battle hides it.
// backgroundId_ is set with it, except that in a fade it takes the new id as soon as the fade
// starts.
Task SceneGlobal::coUpdateBackground() {
    int lastId = LobbyBackground::Default;
    backgroundId_ = lastId;
    if (engine::UITexture* background = background_.Get()) {
        // A portrait picture: three quarters as wide as it is high.
        background->SetWidth(static_cast<int>(std::ceil(background->Height() * 0.75)));
        ShowPicture(background, lastId);
        background->GetGameObject().SetActive(true);
        if (engine::UITexture* alpha = backgroundAlpha_.Get()) {
            alpha->SetWidth(background->Width());
            alpha->SetMainTexture(background->MainTexture());
            alpha->GetGameObject().SetActive(false);
        }
    }
    while (true) {
        co_yield coWaitRealSeconds(BackgroundPollSeconds);
        engine::UITexture* background = background_.Get();
        engine::UITexture* alpha = backgroundAlpha_.Get();
        // Each continue goes back to the pause at the top, so missing widgets cost one check per
        // poll.
        if (!background || !alpha) continue;
        if (SceneController::Instance()->isLoading()) continue;
        if (InScene(SceneNameDefine::MAIN_SCENE_BATTLE)) {
            // -1 makes the next picture count as new after the battle, even when it is the same
            // one, and sends it through the branch without a fade.
            lastId = -1;
            backgroundId_ = lastId;
            background->GetGameObject().SetActive(false);
            continue;
        }
        const bool lobbyPicture =
            InScene(SceneNameDefine::MAIN_SCENE_LOBBY) || InScene(SceneNameDefine::MAIN_SCENE_LOGIN);
        // The chosen picture is used only in the lobby and at login; other scenes get the default.
        const int wanted = lobbyPicture ? LobbyBackground::displaybackGround : LobbyBackground::Default;
        if (wanted == lastId) continue;
        if (lastId >= 0) {
            // The old picture lies above the new one and fades out.
            alpha->SetMainTexture(background->MainTexture());
            alpha->SetAlpha(1.0f);
            alpha->GetGameObject().SetActive(true);
            ShowPicture(background, wanted);
            backgroundId_ = wanted;
            // Timed on real time, so the fade keeps its length at any frame rate: halfway through,
            // the alpha is 0.5.
            const double start = engine::Time::RealtimeSinceStartup();
            while (true) {
                const double passed = engine::Time::RealtimeSinceStartup() - start;
                if (passed >= BackgroundFadeSeconds) break;
                alpha->SetAlpha(static_cast<float>(1.0 - passed / BackgroundFadeSeconds));
                co_yield nullptr;
                // Either widget may have been destroyed or replaced during the yield, so the
                // pointers from before it must not be used again.
                alpha = backgroundAlpha_.Get();
                background = background_.Get();
                if (!alpha || !background) break;
            }
            // lastId keeps its old value here, so an unfinished change is taken up again by a
            // later poll that finds both widgets.
            if (!alpha || !background) continue;
            alpha->SetAlpha(0.0f);
            alpha->GetGameObject().SetActive(false);
            // The hidden overlay takes the current picture and so lets go of the old one.
            alpha->SetMainTexture(background->MainTexture());
        } else {
            // Coming from a battle there is no old picture on screen to fade from, so the new one
            // is shown directly.
            ShowPicture(background, wanted);
            background->GetGameObject().SetActive(true);
            alpha->SetMainTexture(background->MainTexture());
            backgroundId_ = wanted;
        }
        lastId = wanted;
    }
}

} // namespace game

namespace game {

void SceneGlobal::RunBackLastScene() {
    // Going back must not create a controller that nothing has used yet.
    if (!SceneController::IsTouched()) return;
    SceneBase* scene = SceneController::Instance()->CurScene();
    if (!scene) {
        Log::Warn("back to the last page without a main scene");
        return;
    }
    // The page and the lobby's frame mode have to move together: a page back goes with the
    // previous mode, and the home page, used when there is no page to go back to, goes with the
    // home mode.
    if (scene->BackLastSubScene()) {
        LobbyFrameModes::Get().BackPreviousMode();
        return;
    }
    scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
    LobbyFrameModes::Get().BackHomeMode();
}

void SceneGlobal::CloseSubScene(const std::string& subSceneName) {
    SceneBase* subScene = GetSubScene(subSceneName);
    if (!subScene) {
        Log::Warn("the global scene has no sub scene '{0}' to close", subSceneName);
        return;
    }
    // This method takes a name; the qualified call reaches the base method of the same name, which
    // closes the scene found.
    SceneBase::CloseSubScene(subScene);
}

void SceneGlobal::ShowLoadingBar(bool show) { SceneServices::Global().ShowLoadingBar(show); }

void SceneGlobal::Show_News(const NewsData& data) { SceneServices::Global().ShowNews(data); }

void SceneGlobal::Show_News(const std::string& url) { SceneServices::Global().ShowNews(url); }

void SceneGlobal::Close_News() { SceneServices::Global().CloseNews(); }

void SceneGlobal::Show_Webview(const std::string& url) { Log::Info("no web view on this device: {0}", url); }

// Runs a box flow beside the ordered queue, so an open box does not hold up a login sequence. A
// null flow is logged under `what` and dropped.
void SceneGlobal::StartFlow(RoutinePtr flow, std::string_view what) {
    if (!flow) {
        Log::Warn("{0}: no box flow to run", what);
        return;
    }
    CoroutineWorker() + std::move(flow);
}

// Note and warning run the same service flow; only the label in the log differs.
void SceneGlobal::ShowServernGameNote(int ack) {
    StartFlow(SceneServices::Global().coShowMsgBoxAck(ack), "server note");
}

void SceneGlobal::ShowServernWarning(int ack) {
    StartFlow(SceneServices::Global().coShowMsgBoxAck(ack), "server warning");
}

void SceneGlobal::OnGoldNotEnough() { StartFlow(SceneServices::Global().coGoldNotEnough(), "not enough gold"); }

void SceneGlobal::OnRewardNotEnough(int rewardType) {
    StartFlow(SceneServices::Global().coRewardNotEnough(rewardType), "not enough of a reward");
}

} // namespace game
