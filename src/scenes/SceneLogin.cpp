/*
 * Runs the login screen: it loads and shows the login panel, waits for the sign-in plugin and
 * turns the plugin's replies into a game server login. A successful reply is sorted by token type,
 * and its login type, credentials and server are written to SceneGlobal's class-wide fields.
 * LoginServer then checks those fields and hands over to the installed action or the global scene,
 * so they must be set before it is called. Refused sign-ins leave through SwitchLogin with a text
 * for the player, while maintenance and update notices open a box on this screen.
 */
#include "scenes/SceneLogin.h"

#include "assets/QxAssetManager.h"
#include "core/ClientPrefs.h"
#include "core/ConsoleWindow.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/ExternalUrl.h"
#include "engine/templates/ObjectTemplate.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashFrame.h"
#include "scenes/LoginReason.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "scenes/SignInReply.h"
#include "scenes/VyrGlobal.h"

#include <limits>

namespace game {

namespace {

// Holds a plain pointer and owns nothing: a panel has to unregister before it is destroyed.
ILoginPanel*& RegisteredPanel() {
    static ILoginPanel* panel = nullptr;
    return panel;
}

// This and the next three slots hold replaceable actions. An empty slot means the built-in way:
// the global scene's login, the system browser, no registration call, the engine's quit.
std::function<void()>& LoginServerAction() {
    static std::function<void()> action;
    return action;
}
std::function<void(const std::string&)>& OpenStoreAction() {
    static std::function<void(const std::string&)> action;
    return action;
}
std::function<void(const std::string&)>& RegistrationAction() {
    static std::function<void(const std::string&)> action;
    return action;
}
std::function<void()>& QuitAction() {
    static std::function<void()> action;
    return action;
}

// The numbers used in this file are places in the LOGIN_ERROR group; a, b and c are passed along
// as the values for the text.
std::string LoginError(int number, std::string_view a = {}, std::string_view b = {}, std::string_view c = {}) {
    return GameData::GetUIString(PanelUiDefine::LOGIN_ERROR, number, a, b, c);
}

// The login type of a platform sign-in's token type.
SceneGlobal::eLoginType PlatformLoginType(int tokenType) {
    // The default takes every type without a case of its own, so a new platform type needs a case
    // here or it logs in as MRB_STEAM_LOGIN.
    switch (tokenType) {
    case QXPlugin::TOKEN_TYPE_Wy_GAME: return SceneGlobal::eLoginType::WyGAME_LOGIN;
    case QXPlugin::TOKEN_TYPE_ORVO_GAME: return SceneGlobal::eLoginType::ORVO_LOGIN;
    case QXPlugin::TOKEN_TYPE_STEAM_GAME: return SceneGlobal::eLoginType::STEAM_LOGIN;
    default: return SceneGlobal::eLoginType::MRB_STEAM_LOGIN;
    }
}

// The setting holds 32 bits: a larger id is not kept rather than kept wrong.
void SaveAccountId(std::int64_t accountId) {
    // 2147483647 is still saved; 2147483648, zero and negative ids only leave the warning, and the
    // setting keeps its earlier value.
    if (accountId > 0 && accountId <= std::numeric_limits<std::int32_t>::max())
        ClientPrefs::SetLoginllAccount(static_cast<std::int32_t>(accountId));
    else
        Log::Warn("SceneLogin: the account id {0} does not fit the saved setting; it is not kept", accountId);
}

// The UI string of a sign-in failure the binder's reply does not explain
// (no reply, one that cannot be read, or no usable game server in it).
constexpr int UnreadableAnswerString = 27;
// The login answer codes 1 to 16 use strings 11 to 26 of the same group, so 27 and 28 follow
// directly after them.
constexpr int NoGameServerString = 28;

} // namespace

ILoginPanel* ILoginPanel::Current() { return RegisteredPanel(); }
void ILoginPanel::Register(ILoginPanel* panel) { RegisteredPanel() = panel; }
void ILoginPanel::Unregister(ILoginPanel* panel) {
    // Only the registered panel can clear the slot. If panel B registers before panel A goes, A's
    // late call leaves B in place.
    if (RegisteredPanel() == panel) RegisteredPanel() = nullptr;
}

std::string SceneLogin::AppStoreUrl() {
    return std::string("https://play.google.com/store/apps/details?id=") + ApplicationPackage;
}

void SceneLogin::SetLoginServerAction(std::function<void()> loginServer) { LoginServerAction() = std::move(loginServer); }
void SceneLogin::SetOpenStoreAction(std::function<void(const std::string&)> openStore) {
    OpenStoreAction() = std::move(openStore);
}
void SceneLogin::SetRegistrationAction(std::function<void(const std::string&)> registration) {
    RegistrationAction() = std::move(registration);
}
void SceneLogin::SetQuitAction(std::function<void()> quit) { QuitAction() = std::move(quit); }

void SceneLogin::OnSceneStart() {
    SceneServices::Global().LoadGlobalPanel();
    CoroutineWorker() * RoutinePtr(coWaitQXPlugin());
    CoroutineWorker() * RoutinePtr(coPreloadAssets());
    CoroutineWorker() / RoutinePtr(coEnableScence());
}

void SceneLogin::OnSceneDisabled() {
    // The routines go as well as the events: a coWaitQXPlugin that is still polling would
    // otherwise connect handlers to a disabled scene.
    CoroutineWorker().Clear();
    DisconnectQXPluginEvent();
}

void SceneLogin::OnSceneSwitched() { SceneGlobal::SetLoginState(eLoginState::Title_Ok); }

// Waits in two stages, a frame check at a time. The events are connected once the plugin is ready
// but before it is initialised, so a reply raised in between already reaches this scene.
Task SceneLogin::coWaitQXPlugin() {
    while (!QXPlugin::Instance()->isReady) co_yield nullptr;
    ConnectQXPluginEvent();
    VyrGlobal::ImportPluginDefine();
    while (!QXPlugin::Instance()->isInit) co_yield nullptr;
}

Task SceneLogin::coPreloadAssets() {
    Log::Info("========SceneLogin PreloadAssets=========");
    co_yield LoadPanel(PanelName);
    QxAssetRequestPtr intro = QxAssetManager::Instance()->LoadObjectAsync<engine::ObjectTemplate>(IntroAnimation);
    // The load may give no request; the routine then ends with only the panel loaded.
    if (intro) co_yield RoutinePtr(intro);
}

Task SceneLogin::coEnableScence() {
    SetProgress(1.0f);
    // The panel appears only after this wait has ended, so the player cannot start a sign-in from
    // it earlier.
    co_yield QXOrvoGamePlugin::coOrvoWaitUpdate();
    co_yield ShowPanel(PanelName);
}

void SceneLogin::ConnectQXPluginEvent() {
    // Makes a second call harmless: without it each reply would reach the scene twice and start
    // two logins.
    DisconnectQXPluginEvent();
    QXPlugin* plugin = QXPlugin::Instance();
    // Remembered so that the ids below are later removed from the same plugin object that gave
    // them out.
    plugin_ = plugin;
    // The four handlers capture this scene, so they must be removed before it is destroyed.
    successId_ = plugin->OnSuccess.Add(
        [this](const std::string& message, const nlohmann::json* reply) { OnQXPluginSuccess(message, reply); });
    errorId_ = plugin->OnError.Add(
        [this](const std::string& message, const nlohmann::json* reply) { OnLoginError(message, reply); });
    maintenanceId_ = plugin->OnMaintenance.Add(
        [this](const std::string& message, const nlohmann::json* reply) { OnMaintenance(message, reply); });
    needUpdateId_ = plugin->OnNeedUpdate.Add(
        [this](const std::string& message, const nlohmann::json* reply) { OnNeedUpdate(message, reply); });
}

void SceneLogin::DisconnectQXPluginEvent() {
    // Null when nothing is connected, for example on the first connect or a repeated disconnect;
    // then only the ids are cleared.
    if (QXPlugin* plugin = plugin_.Get()) {
        plugin->OnSuccess.Remove(successId_);
        plugin->OnError.Remove(errorId_);
        plugin->OnMaintenance.Remove(maintenanceId_);
        plugin->OnNeedUpdate.Remove(needUpdateId_);
    }
    plugin_.Reset();
    successId_ = errorId_ = maintenanceId_ = needUpdateId_ = 0;
}

void SceneLogin::OnQXPluginSuccess(const std::string& message, const nlohmann::json* reply) {
    if (reply == nullptr || !reply->is_object()) return;
    // Only reply 9 is a sign-in and goes on to the login; a message without a JSON object has
    // already been dropped above.
    switch (SignInReply::WholeNumber(*reply, "replyID")) {
    case 9: OnLoginSuccess(message, *reply); break;
    case 11:
        // A version answer: this client asks no version question.
        (void)SignInReply::Text(*reply, "patchurl");
        (void)SignInReply::Text(*reply, "binder");
        (void)SignInReply::Text(*reply, "banner_url");
        break;
    case 15: (void)SignInReply::Text(*reply, "tradeid"); break;
    default: break;
    }
}

void SceneLogin::OnLoginSuccess(const std::string&, const nlohmann::json& reply) {
    // Set before the fields are checked: the state says that an answer came, not that it can be
    // used.
    SceneGlobal::SetLoginState(eLoginState::Account_Ok);
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "SDK_VERIFY_E");
    const int tokenType = QXPlugin::CurrentTokenType();
    // A range test, so it relies on the platform token types being numbered without a foreign type
    // between these two.
    const bool platform = tokenType >= QXPlugin::TOKEN_TYPE_Wy_GAME && tokenType <= QXPlugin::TOKEN_TYPE_MARROWBY_STEAM;
    // The name of the account field depends on the sign-in. Guest and GID replies pass null, as
    // their branches work with the account id and game id instead.
    const SignInReply in(reply, tokenType == QXPlugin::TOKEN_TYPE_INPUT ? "szWebLoginUID"
                                : platform                            ? "szLoginWebUID"
                                                                      : nullptr);
    // After this test only input, guest, GID and the platform types are left, which is why the
    // last branch below needs no condition.
    if (tokenType == QXPlugin::TOKEN_TYPE_FB || tokenType == QXPlugin::TOKEN_TYPE_QX || tokenType < 0 ||
        tokenType > QXPlugin::TOKEN_TYPE_MARROWBY_STEAM) {
        // The social and the maker's own member sign-ins are not used to log in.
        return;
    }
    if (in.showConsole) ShowDebugConsole();
    bool failed = false;
    if (tokenType == QXPlugin::TOKEN_TYPE_INPUT) {
        failed = in.account.empty() || in.authCode.empty();
        if (!failed) {
            // The type is set along with the credentials because MakeLoginRequest, which
            // LoginServer uses for its size check, builds the request from both.
            SceneGlobal::LoginType = SceneGlobal::eLoginType::INPUT_LOGIN;
            SceneGlobal::SetLoginInfo(in.account, in.authCode);
            SceneGlobal::SetLoginServer(in.address, in.port);
            LoginServer();
            // LoginServer reports no result, so the account is saved whether or not the server was
            // accepted.
            SaveLoginInfoToCache(in.account, in.authCode, in.gameId);
        }
    } else if (tokenType == QXPlugin::TOKEN_TYPE_GUEST) {
        SceneGlobal::LoginType = SceneGlobal::eLoginType::GUEST_LOGIN;
        // A guest has no account name; the numeric id goes out as text, so id 1234 logs in as
        // "1234".
        SceneGlobal::SetLoginInfo(std::to_string(in.accountId), in.authCode);
        SceneGlobal::SetLoginServer(in.address, in.port);
        failed = in.accountId < 1;
        if (!failed) {
            SaveAccountId(in.accountId);
            // The empty name replaces an account saved by an earlier input or platform sign-in;
            // the GID branch does the same.
            SaveLoginInfoToCache(std::string(), in.authCode, in.gameId);
            // A password in the reply means that the player is first shown the game id and
            // password. That path saves both and does not start the login here; type, account and
            // server are already set in SceneGlobal.
            if (in.password.empty()) {
                LoginServer();
            } else {
                SceneServices::Global().HideLoadingRabbit();
                SaveGuestLoginInfoToCache(in.gameId, in.password);
                if (ILoginPanel* panel = ILoginPanel::Current()) panel->RequireShowGIDAccount(in.gameId, in.password);
            }
        }
    } else if (tokenType == QXPlugin::TOKEN_TYPE_GID) {
        // The auth code is passed on but not required here, unlike in the input and platform
        // branches.
        failed = in.accountId == 0 || in.gameId.empty() || in.password.empty();
        if (!failed) {
            SceneGlobal::LoginType = SceneGlobal::eLoginType::GID_LOGIN;
            // The one branch whose login carries a password; the others use SetLoginInfo, which is
            // for accounts without one.
            SceneGlobal::SetGIDLoginInfo(in.gameId, in.password, in.authCode);
            SceneGlobal::SetLoginServer(in.address, in.port);
            SaveGIDLoginInfoToCache(in.gameId, in.password);
            LoginServer();
            SaveAccountId(in.accountId);
            SaveLoginInfoToCache(std::string(), in.authCode, in.gameId);
        }
    } else {
        failed = in.account.empty() || in.authCode.empty();
        if (!failed) {
            ClientPrefs::SetLastLoginType(QXOrvoGamePlugin::ownerProviderId);
            SceneGlobal::LoginType = PlatformLoginType(tokenType);
            SceneGlobal::SetLoginInfo(in.account, in.authCode);
            SceneGlobal::SetLoginServer(in.address, in.port);
            QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "GAME_LOGIN_S");
            // Runs before LoginServer, which may already hand over to the game server login.
            if (RegistrationAction()) RegistrationAction()(in.gameId);
            LoginServer();
            SaveLoginInfoToCache(in.account, in.authCode, in.gameId);
        }
    }
    // Covers missing fields only. A refused server leaves failed at false because LoginServer
    // reports it itself, so the player does not get two messages.
    if (failed) ShowMsgboxAndSwitchLogin(LoginError(3));
}

// The first match wins, from general to specific. A code above 100 is taken whatever the function:
// code 150 with ret 4 gives string 1 with the message, "4" and "150". Code 2 is also independent
// of the function. What matches nothing is shown raw, such as "text(GetLeastSet) : code [3]".
std::string SceneLogin::LoginFailureText(const std::string& message, int code, const std::string& func, int ret) {
    if (code > 100) return LoginError(1, message, std::to_string(ret), std::to_string(code));
    if (code == 2) return LoginError(2);
    if ((func == "IsAccountExist" || func == "IsWebUIDExist") && code == 1) return LoginError(3);
    if (func == "GetLeastSet" && code == 1) return LoginError(4);
    if (func == "LoginAccountByExternalAcc" && code == 7) return LoginError(5);
    if (func == "LoginAccountByGID" && (code == 3 || code == 6)) return LoginError(6);
    return message + "(" + func + ") : code [" + std::to_string(code) + "]";
}

void SceneLogin::OnLoginError(const std::string& message, const nlohmann::json* reply) {
    SceneServices::Global().HideLoadingRabbit();
    Log::Warn("TokenType:{0} error! {1}", QXPlugin::CurrentTokenType(), message);
    if (reply == nullptr || !reply->is_object()) {
        // The client's own failure (no answer, an answer it cannot read):
        // the player reads what happened, the log above keeps the detail.
        ShowMsgboxAndSwitchLogin(LoginError(UnreadableAnswerString));
        return;
    }
    const std::int64_t replyId = SignInReply::WholeNumber(*reply, "replyID");
    const int code = SignInReply::Int(*reply, "code");
    const int ret = SignInReply::Int(*reply, "ret");
    const std::string func = SignInReply::Text(*reply, "func");
    // A failed version answer is logged but does not disturb the player, as its success is not
    // used either.
    if (replyId == 11) return;
    // The table of LoginFailureText is for sign-in replies (9) only; for other replies the
    // plugin's own message is shown.
    if (replyId != 9) {
        ShowMsgboxAndSwitchLogin(message);
        return;
    }
    ShowMsgboxAndSwitchLogin(LoginFailureText(message, code, func, ret));
}

void SceneLogin::OnMaintenance(const std::string&, const nlohmann::json*) {
    SceneServices::Global().HideLoadingRabbit();
    // Unlike a sign-in error this does not switch to the login again: the player stays on this
    // screen.
    SceneServices::Global().RequestMsgbox_Confirm(LoginError(9), std::string());
}

void SceneLogin::OnNeedUpdate(const std::string&, const nlohmann::json*) {
    SceneServices::Global().HideLoadingRabbit();
    // Needs a routine because the store page must wait for the box.
    CoroutineWorker() + RoutinePtr(coNeedUpdate());
}

Task SceneLogin::coNeedUpdate() {
    RoutinePtr box = SceneServices::Global().RequestMsgbox_Confirm(LoginError(10), std::string());
    // Suspends until the box is done; the store page and the quit below must not come before the
    // player has read it.
    co_yield box;
    // A desktop has no app store of its own: the store page opens in the browser.
    const std::string url = AppStoreUrl();
    if (OpenStoreAction()) OpenStoreAction()(url);
    else engine::ExternalUrl::Open(url);
    // The client ends after the store page in any case. The engine is asked only if one exists,
    // since Current needs a running engine.
    if (QuitAction()) QuitAction()();
    else if (engine::Engine::Exists()) engine::Engine::Current().Quit();
}

void SceneLogin::ShowMsgboxAndSwitchLogin(const std::string& text) {
    // No box is opened here: the text travels inside the reason, and SwitchLogin receives both.
    SceneServices::Game().SwitchLogin(LoginReason(LoginReasonType::AccbinderError, text));
}

void SceneLogin::SaveLoginInfoToCache(const std::string& account, const std::string& authCode,
                                      const std::string& gameId) {
    ClientPrefs::SetLoginAccount(account);
    ClientPrefs::SetLoginAuthCode(authCode);
    // Read before SetPlayerGID below, which would make the comparison always equal.
    const std::string stored = ClientPrefs::PlayerGID();
    // With "A" stored, a sign-in as "A" keeps the sync time and the equipment cache; a sign-in as
    // "B" resets both. An empty setting counts as another account.
    if (stored.empty() || stored != gameId) {
        // Another account on this device never sees the previous one's equipment.
        ClientPrefs::SetPlayerGID(gameId);
        ClientPrefs::SetSyncUpdateTime(0);
        ClientPrefs::ClearHeroEquipInfo();
    }
}

void SceneLogin::SaveGuestLoginInfoToCache(const std::string& gameId, const std::string& password) {
    // Guest and GID sign-ins have separate settings, so saving one does not overwrite the other.
    ClientPrefs::SetLoginGuestAcc(gameId);
    ClientPrefs::SetLoginGuessPwd(password);
}

void SceneLogin::SaveGIDLoginInfoToCache(const std::string& gameId, const std::string& password) {
    ClientPrefs::SetLoginGIDAcc(gameId);
    ClientPrefs::SetLoginGIDPwd(password);
}

// Returns an empty string when the server can be used, otherwise the reason in words for the log.
// The request is built from SceneGlobal's current login type and credentials, not from the
// parameters, so those have to be set first.
std::string SceneLogin::GameServerFault(const std::string& address, int port) {
    if (address.empty()) return "the reply names no game server";
    // Port 0, the value of ConnectPort before any server is set, is refused here too.
    if (port < 1 || port > 65535) return "the game server's port " + std::to_string(port) + " is no port";
    // Request 3 carries the account, password and key in one frame: a frame
    // that cannot hold them never gets an answer, and the sign-in would
    // retry it until the reconnect window closes.
    const int length = SceneGlobal::MakeLoginRequest()->Length();
    // A request of exactly MaxPayload bytes still fits; one byte more is refused.
    if (length > FlashFrame::MaxPayload)
        return "the account's sign-in (" + std::to_string(length) + " bytes) does not fit one frame of " +
               std::to_string(FlashFrame::MaxPayload);
    return std::string();
}

void SceneLogin::LoginServer() {
    // The binder's answer decides where to connect; an answer that names no
    // usable server ends the sign-in here, with a box, instead of in a wait
    // without end.
    const std::string fault = GameServerFault(SceneGlobal::ConnectAddress, SceneGlobal::ConnectPort);
    if (!fault.empty()) {
        Log::Warn("SceneLogin: the binder's sign-in is refused: {0}", fault);
        SceneServices::Global().HideLoadingRabbit();
        // The player gets the general string 28; the exact fault stands only in the log.
        ShowMsgboxAndSwitchLogin(LoginError(NoGameServerString));
        return;
    }
    // Comes after the check, so an installed action is called only with a server that passed it.
    if (LoginServerAction()) {
        LoginServerAction()();
        return;
    }
    if (SceneGlobal* global = SceneGlobal::Instance()) global->LoginServer();
    else Log::Error("SceneLogin: there is no global scene to log in with");
}

void SceneLogin::ShowDebugConsole() {
    // Several replies can ask for the console; one that exists is kept and no second is made.
    if (engine::GameObject::FindObjectOfType<ConsoleWindow>() != nullptr) return;
    SceneGlobal* global = SceneGlobal::Instance();
    if (global == nullptr) {
        Log::Warn("SceneLogin: the debug console needs the global scene");
        return;
    }
    // The parent is the global scene, which lives as long as the process, so the console outlasts
    // this login scene.
    engine::GameObject* object = engine::GameObject::Create("DebugConsole", &global->GetTransform());
    // The new object does not rely on its default layer but takes that of its parent.
    object->SetLayer(global->GetGameObject().Layer());
    object->AddComponent<ConsoleWindow>()->defaultHide = false;
}

} // namespace game
