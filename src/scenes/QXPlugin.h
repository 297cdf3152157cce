#pragma once

#include "core/SingletonBase.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "scenes/QXLoginAccBinder.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UIWidget;
}

namespace game {

class QXPlugin;

// The maker's account binder as the plug-in sees it: one token login per
// sign-in kind. The plug-in's own client (QXLogin_AccBinder, over HTTP) is
// the default; tests put a scripted one in its place. An answer comes back
// later, through the plug-in's events.
class IAccountBinder {
public:
    using Args = BinderArgs;
    virtual ~IAccountBinder() = default;
    virtual void TokenLogin(QXPlugin& plugin, int tokenType, const std::string& token, const Args& args) = 0;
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
    // The binder's endpoint and game name (the publisher's notice extras, or
    // the command line); both only write the define table.
    static void SetAccbinderURL(const std::string& url);
    static void SetLoadGameModule(const std::string& gameName);
    static std::string GetGuestDeviceToken() { return QXLogin_AccBinder::GetGuestDeviceToken(); }
    // Asks the platform for the friends who can be invited (offset 0, at most
    // 500); the answer fills QXOrvoGamePlugin::inviteFriendsList and then sets
    // its answered flag, whatever it answers. Without a platform source (the
    // desktop) nobody can be invited: the list is emptied and answered at once.
    using InviteListSource = std::function<void(const std::string& token, const std::map<std::string, std::string>& args)>;
    static void GetOrvoInviteList(const std::string& token, const std::map<std::string, std::string>& args);
    static void SetInviteListSource(InviteListSource source) { inviteListSource_ = std::move(source); }
    // Deletes every stored client preference, the guest device token included.
    void ClearData();
    // The binder client, made on first use with this component as owner.
    QXLogin_AccBinder& Login_AccBinder();
    // Binds the player's game account to a custom account (token type 3)
    // or to a social account (token type 1); the settings page fetched the
    // game server's one-time bind token first. Reply 211.
    void BindGameIDToCustomAccount(std::uint32_t nPlayerID, const std::string& customAcc, const std::string& llAccount,
                                   std::uint64_t bindToken);
    // The bind token is the server's unsigned 64-bit value, sent unsigned.
    void Bind_Facebook(std::uint32_t playerID, const std::string& llAccount, std::uint64_t bindToken,
                       const std::string& FBAccessToken);
    // The key a custom-account bind carries (a setting of this client).
    static inline std::string CustomBindKey = "qz8mode";
    // The device clock's adjustment and the adjusted Unix time in seconds.
    void SetSystemAdjTime(double adjTime) { systemAdjTimeSeconds_ = adjTime; }
    static std::int64_t GetNowTimeStamp();
    // Asks the binder for the current application version (reply 11).
    void AskingApkVersion(const std::string& gameVersion, const std::string& gameMode);
    // Steps a request of the binder clients once per frame until its result.
    void RunRequest(std::shared_ptr<HttpUrlAPI> request);
    std::size_t RunningRequests() const { return requests_.size(); }
    // Closes the open web view; this client opens none.
    void DestroyWebView();
    // The parameterless close handler of a web view.
    using cbWebViewClose = std::function<void()>;
    // No platform of this client has a web view yet: the pages that would
    // show one keep their counters and buttons and open nothing.
    static bool IsSupportWebView() { return false; }
    // Would open a web view inset to the widget's screen rectangle; without
    // a web view it only logs what it was asked (no handler runs), and
    // without a widget it warns that the widget is missing.
    void RunWebViewWithInsets(const std::string& url, const engine::UIWidget* widget, const cbWebViewClose& onLoadComplete,
                              const cbWebViewClose& onClosed);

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

    // Null restores the plug-in's own client.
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
    static inline InviteListSource inviteListSource_;
    static inline double systemAdjTimeSeconds_ = 0.0;
    // The component that took the place first (a second one stays inert).
    static inline engine::Ref<QXPlugin> instance_;
    std::unique_ptr<QXLogin_AccBinder> accBinder_;
    std::vector<std::shared_ptr<HttpUrlAPI>> requests_;
    std::vector<Answer> pending_;
};

} // namespace game
