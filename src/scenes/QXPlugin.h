#pragma once

#include "core/SingletonBase.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class QXPlugin;

// The maker's account binder as the plug-in sees it: one token login per
// sign-in kind. An answer comes back later, through the plug-in's Answer*
// operations, and reaches the listeners from the plug-in's own frame.
class IAccountBinder {
public:
    using Args = std::map<std::string, std::string>;
    virtual ~IAccountBinder() = default;
    virtual void TokenLogin(QXPlugin& plugin, int tokenType, const std::string& token, const Args& args) = 0;
};

// The binder this client carries until it talks to the maker's account
// service: it signs typed accounts (LoginInput with "szWebLoginUID") in at
// the game server named by SetGameServer (the command line's --server), with
// the account as its global game id and a fresh random auth code. Every
// other sign-in kind, and a typed one without an account or a server, is
// answered with an error that carries no reply.
class LocalAccountBinder final : public IAccountBinder {
public:
    static void SetGameServer(std::string host, int port);
    static void ClearGameServer() { SetGameServer(std::string(), 0); }
    // 32 hexadecimal digits from the system's random source (never the battle's).
    static std::string FreshAuthCode();

    void TokenLogin(QXPlugin& plugin, int tokenType, const std::string& token, const Args& args) override;
};

// The one persistent component through which the game talks to the
// account binder: it records the kind of token of the sign-in in progress,
// hands the call to the binder and raises one of four events when the binder
// answers, from its own per-frame update. The plug-in's own handlers run
// first, so later handlers of OnError, OnNeedUpdate and OnMaintenance
// already see CurrentTokenType -1, while a success still sees the type.
//
// Credentials (auth codes, passwords, tokens) travel in the events only and
// are never written to the log.
class QXPlugin final : public SingletonBase<QXPlugin> {
public:
    static constexpr int TOKEN_TYPE_GUEST = 0;
    static constexpr int TOKEN_TYPE_FB = 1;
    static constexpr int TOKEN_TYPE_QX = 2;
    static constexpr int TOKEN_TYPE_INPUT = 3;
    static constexpr int TOKEN_TYPE_GID = 4;
    static constexpr int TOKEN_TYPE_Wy_GAME = 5;
    static constexpr int TOKEN_TYPE_ORVO_GAME = 6;
    static constexpr int TOKEN_TYPE_STEAM_GAME = 7;
    static constexpr int TOKEN_TYPE_MARROWBY_STEAM = 8;
    static constexpr int LoginDeviceID = 2000;

    using Args = IAccountBinder::Args;
    // The binder's message text and its JSON reply (null on local failures).
    using AccBinderApiEvent = engine::ListenerList<const std::string&, const nlohmann::json*>;

    QXPlugin();

    static int CurrentTokenType() { return currentTokenType_; }
    // Debug lines of the binder calls; the test value of every define.
    static inline bool DebugMsg = true;
    static inline bool TestMode = true;

    bool isReady = false;
    bool isInit = false;
    std::string GameID;
    std::string ClientID;
    std::string ClientSecret;

    AccBinderApiEvent OnSuccess;
    AccBinderApiEvent OnError;
    AccBinderApiEvent OnNeedUpdate;
    AccBinderApiEvent OnMaintenance;

    // The arguments are not used; loads the defines and marks the plug-in initialised.
    void InitPlugin(const std::string& gameID, const std::string& clinetID, const std::string& clinetSecret);
    void SetTestMode(bool testMode);
    int GetLoginDeviceID() const { return LoginDeviceID; }
    void SetAccbinderURL(const std::string& url) { accbinderUrl_ = url; }
    const std::string& AccbinderURL() const { return accbinderUrl_; }
    // Closes the open web view; this client opens none.
    void DestroyWebView();

    void LoginGuest(const Args& args = {});
    void LoginFB(const std::string& faceBookAccessToken, const Args& args = {});
    void LoginInput(const Args& args);
    void LoginGID(const std::string& gid, const Args& args = {});
    void LoginWyGame(const std::string& openid, const Args& args = {});
    void LoginOrvoGame(const std::string& orvoAccessToken, const Args& args = {});
    void LoginSteamGame(const std::string& steamTicket, const Args& args = {});
    void LoginMarrowbySteamGame(const std::string& mrbTicket, const Args& args = {});

    // The binder's answers; raised at the plug-in's next update.
    void AnswerSuccess(std::string msg, std::optional<nlohmann::json> reply);
    void AnswerError(std::string msg, std::optional<nlohmann::json> reply);
    void AnswerNeedUpdate(std::string msg, std::optional<nlohmann::json> reply);
    void AnswerMaintenance(std::string msg, std::optional<nlohmann::json> reply);
    // Answers waiting for the next update.
    std::size_t PendingAnswers() const { return pending_.size(); }

    // Null restores the local binder.
    static void InstallBinder(std::shared_ptr<IAccountBinder> binder);
    // Forgets the token type and the flags (tests).
    static void ResetStatics();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Answer {
        AccBinderApiEvent QXPlugin::*event;
        std::string msg;
        std::optional<nlohmann::json> reply;
    };
    void TokenLogin(int tokenType, const std::string& token, const Args& args);
    void Queue(AccBinderApiEvent QXPlugin::*event, std::string msg, std::optional<nlohmann::json> reply);

    static inline int currentTokenType_ = -1;
    // The component that took the place first (a second one stays inert).
    static inline engine::Ref<QXPlugin> instance_;
    std::string accbinderUrl_;
    std::vector<Answer> pending_;
};

} // namespace game
