/*
 * Signs players in and binds accounts through the account binder, and delivers its answers as
 * events. A sign-in records its token type and goes to an installed binder or, without one, to the
 * plug-in's own client. Requests handed to RunRequest are stepped by Update, and answers wait in a
 * queue until Update raises them. Only the component that claimed the shared instance in Start
 * does this work, so Start must have run before any request moves or any answer arrives.
 */
#include "scenes/QXPlugin.h"

#include "scenes/QXOrvoGamePlugin.h"

#include "core/Log.h"

#include "core/ClientPrefs.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <chrono>

namespace game {

namespace {

// Returns a reference to the one slot, which TokenLogin reads and InstallBinder overwrites. It
// starts null, which means the plug-in's own client.
std::shared_ptr<IAccountBinder>& InstalledBinder() {
    static std::shared_ptr<IAccountBinder> binder;
    return binder;
}

} // namespace

QXPlugin::QXPlugin() {
    // Ours come first: every later handler of the three failure events
    // already sees no sign-in in progress.
    OnSuccess.Add([](const std::string&, const nlohmann::json*) {});
    OnError.Add([](const std::string&, const nlohmann::json*) {
        currentTokenType_ = -1;
        Log::Info("_currentTokenType = -1");
    });
    OnNeedUpdate.Add([](const std::string&, const nlohmann::json*) { currentTokenType_ = -1; });
    OnMaintenance.Add([](const std::string&, const nlohmann::json*) { currentTokenType_ = -1; });
}

void QXPlugin::Start() {
    if (instance_.Get() == nullptr) {
        instance_ = this;
    } else if (instance_.Get() != this) {
        // A second component reports itself ready too, but Update returns at once for it, so
        // requests or answers given to it would never move.
        Log::Error("QXPlugin error, 同時只能存在一個plugin");
        isReady = true;
        return;
    }
    Log::Info("QXPlugin Start.");
    isReady = true;
}

void QXPlugin::OnDestroy() {
    // Requests are aborted before the list lets go of them, since others may still hold a shared
    // pointer to one.
    for (const auto& request : requests_) request->Abort();
    requests_.clear();
    // Destroying an inert second component must not clear the place of the working one.
    if (instance_.Get() == this) instance_.Reset();
}

// The request must not be null: Update and OnDestroy call through it unchecked. It stays listed
// until its Step returns true.
void QXPlugin::RunRequest(std::shared_ptr<HttpUrlAPI> request) { requests_.push_back(std::move(request)); }

// Requests are stepped before the queue is emptied, so an answer queued during a step is raised in
// the same update.
void QXPlugin::Update() {
    if (instance_.Get() != this) return;
    StepWebView();
    if (!requests_.empty()) {
        engine::WebRequest::StepAll();
        // A result may start another request: step a copy of the list.
        const auto running = requests_;
        // The copy also keeps a finished request alive after it is erased below. A request added
        // during this loop gets its first step in the next update.
        for (const auto& request : running) {
            if (!request->Step()) continue;
            // Removed by value, as the list may have changed during Step and an index would no
            // longer fit.
            requests_.erase(std::remove(requests_.begin(), requests_.end(), request), requests_.end());
        }
    }
    if (pending_.empty()) return;
    std::vector<Answer> answers;
    // Handlers may queue new answers while these are raised; the swap keeps them out of the vector
    // being walked. With two answers waiting and a handler that adds one, this update raises two
    // and the next raises the third. The reply pointer points into this local list, so a handler
    // must copy what it wants to keep.
    answers.swap(pending_);
    for (const Answer& answer : answers)
        (this->*answer.event).Invoke(answer.msg, answer.reply ? &*answer.reply : nullptr);
}

void QXPlugin::InitPlugin(const std::string&, const std::string&, const std::string&) {
    QXPluginDefine::ImportDefine();
    isInit = true;
    Log::Info("QXPlugin initialised");
}

void QXPlugin::SetTestMode(bool testMode) {
    TestMode = testMode;
    // Debug lines follow the test mode, so switching it off also silences them.
    DebugMsg = testMode;
}

void QXPlugin::SetAccbinderURL(const std::string& url) { QXPluginDefine::AddDefnie("ACC_BINDER_API_PATH", url); }

void QXPlugin::SetLoadGameModule(const std::string& gameName) { QXPluginDefine::AddDefnie("GameName", gameName); }

void QXPlugin::ClearData() {
    ClientPrefs::DeleteAll();
    ClientPrefs::Save();
}

QXLogin_AccBinder& QXPlugin::Login_AccBinder() {
    if (!accBinder_) accBinder_ = std::make_unique<QXLogin_AccBinder>(*this);
    return *accBinder_;
}

void QXPlugin::AskingApkVersion(const std::string& gameVersion, const std::string& gameMode) {
    Login_AccBinder().AskingApkVersion({
        {"szGame", gameMode},
        {"szLocLanguage", engine::DeviceLocale::LanguageName()},
        {"nLoginDeviceFromValue", std::to_string(LoginDeviceID)},
        {"nLoginAppVersion", gameVersion},
    });
}

void QXPlugin::BindGameIDToCustomAccount(std::uint32_t nPlayerID, const std::string& customAcc,
                                         const std::string& llAccount, std::uint64_t bindToken) {
    // Set before the request, so that the success handlers can tell which kind of account was
    // bound. Both bind calls use the plug-in's own client even when another binder is installed.
    // Note that social_type is numbered apart from the token types: here it is 0 with token type
    // 3.
    currentTokenType_ = TOKEN_TYPE_INPUT;
    Login_AccBinder().RunBindGameIDInCustomID(llAccount, {
                                                             {"szSocialWebUID", customAcc},
                                                             {"social_type", "0"},
                                                             {"game_account_id", std::to_string(nPlayerID)},
                                                             {"bind_token", std::to_string(bindToken)},
                                                         });
}

void QXPlugin::Bind_Facebook(std::uint32_t playerID, const std::string& llAccount, std::uint64_t bindToken,
                             const std::string& FBAccessToken) {
    currentTokenType_ = TOKEN_TYPE_FB;
    Login_AccBinder().RunBindFB(llAccount, FBAccessToken, {
                                                              {"game_account_id", std::to_string(playerID)},
                                                              {"bind_token", std::to_string(bindToken)},
                                                              {"social_type", "1"},
                                                          });
}

std::int64_t QXPlugin::GetNowTimeStamp() {
    // The fraction is cut off only after the adjustment: 1000.75 with an adjustment of 0.5 gives
    // 1001, where cutting first would give 1000.
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // 64 bits: a 32-bit stamp ends in 2038.
    return static_cast<std::int64_t>(now + systemAdjTimeSeconds_);
}

void QXPlugin::TokenLogin(int tokenType, const std::string& token, const Args& args) {
    // Recorded before the binder is called, so CurrentTokenType is already right while the call
    // runs.
    currentTokenType_ = tokenType;
    if (const auto& installed = InstalledBinder()) installed->TokenLogin(*this, tokenType, token, args);
    else Login_AccBinder().UseTokenLogin(tokenType, token, args);
}

void QXPlugin::LoginGuest(const Args& args) {
    if (DebugMsg) Log::Info("QXPlugin: guest login starts");
    TokenLogin(TOKEN_TYPE_GUEST, GetGuestDeviceToken(), args);
}
void QXPlugin::LoginFB(const std::string& token, const Args& args) { TokenLogin(TOKEN_TYPE_FB, token, args); }
// Takes no token, so whatever identifies the account must come in args; the header gives args no
// default here, unlike the other sign-ins.
void QXPlugin::LoginInput(const Args& args) { TokenLogin(TOKEN_TYPE_INPUT, std::string(), args); }
void QXPlugin::LoginGID(const std::string& gid, const Args& args) { TokenLogin(TOKEN_TYPE_GID, gid, args); }
void QXPlugin::LoginWyGame(const std::string& openid, const Args& args) {
    TokenLogin(TOKEN_TYPE_Wy_GAME, openid, args);
}
void QXPlugin::LoginOrvoGame(const std::string& token, const Args& args) {
    TokenLogin(TOKEN_TYPE_ORVO_GAME, token, args);
}
void QXPlugin::LoginSteamGame(const std::string& ticket, const Args& args) {
    TokenLogin(TOKEN_TYPE_STEAM_GAME, ticket, args);
}
void QXPlugin::LoginMarrowbySteamGame(const std::string& ticket, const Args& args) {
    TokenLogin(TOKEN_TYPE_MARROWBY_STEAM, ticket, args);
}

// The event is kept as a pointer to member, so all four kinds share one queue and are raised in
// the order they were answered.
void QXPlugin::Queue(AccBinderApiEvent QXPlugin::*event, std::string msg, std::optional<nlohmann::json> reply) {
    pending_.push_back(Answer{event, std::move(msg), std::move(reply)});
}

void QXPlugin::AnswerSuccess(std::string msg, std::optional<nlohmann::json> reply) {
    Queue(&QXPlugin::OnSuccess, std::move(msg), std::move(reply));
}
void QXPlugin::AnswerError(std::string msg, std::optional<nlohmann::json> reply) {
    Queue(&QXPlugin::OnError, std::move(msg), std::move(reply));
}
void QXPlugin::AnswerNeedUpdate(std::string msg, std::optional<nlohmann::json> reply) {
    Queue(&QXPlugin::OnNeedUpdate, std::move(msg), std::move(reply));
}
void QXPlugin::AnswerMaintenance(std::string msg, std::optional<nlohmann::json> reply) {
    Queue(&QXPlugin::OnMaintenance, std::move(msg), std::move(reply));
}

void QXPlugin::InstallBinder(std::shared_ptr<IAccountBinder> binder) { InstalledBinder() = std::move(binder); }

// The installed binder, the invite list source and the claimed instance are not touched; a test
// that set them must undo that itself.
void QXPlugin::ResetStatics() {
    currentTokenType_ = -1;
    systemAdjTimeSeconds_ = 0.0;
    CustomBindKey = "qz8mode";
    QXPluginDefine::Reset();
    DebugMsg = true;
    TestMode = true;
}

void QXPlugin::GetOrvoInviteList(const std::string& token, const std::map<std::string, std::string>& args) {
    // With a source set, the call returns before Instance() is used, so no component has to exist.
    if (inviteListSource_) {
        inviteListSource_(token, args);
        return;
    }
    Instance()->ThirdParty_Orvo().GetInviteList(token, args);
}

void QXPlugin::SendOrvoTimeline(const std::string& token, const BinderArgs& args) {
    Instance()->ThirdParty_Orvo().SendOrvoTimeline(token, args);
}

QXThirdParty_Orvo& QXPlugin::ThirdParty_Orvo() {
    if (!thirdPartyOrvo_) thirdPartyOrvo_ = std::make_unique<QXThirdParty_Orvo>(*this);
    return *thirdPartyOrvo_;
}

} // namespace game
