#include "scenes/QXPlugin.h"

#include "core/Log.h"

#include <array>
#include <random>

namespace game {

namespace {

struct GameServer {
    std::string host;
    int port = 0;
};

GameServer& LocalGameServer() {
    static GameServer server;
    return server;
}

std::shared_ptr<IAccountBinder>& InstalledBinder() {
    static std::shared_ptr<IAccountBinder> binder;
    return binder;
}

IAccountBinder& Binder() {
    static LocalAccountBinder local;
    if (const auto& installed = InstalledBinder()) return *installed;
    return local;
}

} // namespace

void LocalAccountBinder::SetGameServer(std::string host, int port) {
    LocalGameServer() = GameServer{std::move(host), port};
}

std::string LocalAccountBinder::FreshAuthCode() {
    static constexpr std::array<char, 16> Digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::random_device device;
    std::string code;
    code.reserve(32);
    while (code.size() < 32) {
        std::uint32_t bits = device();
        for (int i = 0; i < 8 && code.size() < 32; ++i, bits >>= 4) code.push_back(Digits[bits & 0xF]);
    }
    return code;
}

void LocalAccountBinder::TokenLogin(QXPlugin& plugin, int tokenType, const std::string&, const Args& args) {
    if (tokenType != QXPlugin::TOKEN_TYPE_INPUT) {
        plugin.AnswerError("This build signs in typed accounts only.", std::nullopt);
        return;
    }
    const auto account = args.find("szWebLoginUID");
    const GameServer& server = LocalGameServer();
    if (account == args.end() || account->second.empty()) {
        plugin.AnswerError("No account was given.", std::nullopt);
        return;
    }
    if (server.host.empty() || server.port <= 0) {
        plugin.AnswerError("No game server is set for this build (--server HOST:PORT).", std::nullopt);
        return;
    }
    nlohmann::json reply = {
        {"replyID", 9},
        {"szWebLoginUID", account->second},
        {"szGID", account->second},
        {"authcode", FreshAuthCode()},
        {"data", server.host},
        {"data2", server.port},
    };
    plugin.AnswerSuccess("OK", std::move(reply));
}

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
        Log::Error("QXPlugin error, 同時只能存在一個plugin");
        isReady = true;
        return;
    }
    Log::Info("QXPlugin Start.");
    isReady = true;
}

void QXPlugin::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void QXPlugin::Update() {
    if (instance_.Get() != this || pending_.empty()) return;
    std::vector<Answer> answers;
    answers.swap(pending_);
    for (const Answer& answer : answers)
        (this->*answer.event).Invoke(answer.msg, answer.reply ? &*answer.reply : nullptr);
}

void QXPlugin::InitPlugin(const std::string&, const std::string&, const std::string&) {
    isInit = true;
    Log::Info("QXPlugin initialised");
}

void QXPlugin::SetTestMode(bool testMode) {
    TestMode = testMode;
    DebugMsg = testMode;
}

void QXPlugin::DestroyWebView() { Log::Info("QXPlugin: no web view to close"); }

void QXPlugin::TokenLogin(int tokenType, const std::string& token, const Args& args) {
    currentTokenType_ = tokenType;
    Binder().TokenLogin(*this, tokenType, token, args);
}

void QXPlugin::LoginGuest(const Args& args) {
    if (DebugMsg) Log::Info("QXPlugin: guest login starts");
    TokenLogin(TOKEN_TYPE_GUEST, std::string(), args);
}
void QXPlugin::LoginFB(const std::string& token, const Args& args) { TokenLogin(TOKEN_TYPE_FB, token, args); }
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

void QXPlugin::ResetStatics() {
    currentTokenType_ = -1;
    DebugMsg = true;
    TestMode = true;
}

} // namespace game
