#pragma once

#include "core/SingletonBase.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/platform/ExternalUrl.h"
#include "engine/web/WebView.h"
#include "scenes/QXLoginAccBinder.h"
#include "scenes/QXThirdParty_Orvo.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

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
    // Asks the binder (API 302) for the platform friends who can be invited
    // (offset 0, at most 500); the answer fills
    // QXOrvoGamePlugin::inviteFriendsList and then sets its answered flag,
    // whatever it answers. A source set here answers in the binder's place
    // (tests).
    using InviteListSource = std::function<void(const std::string& token, const std::map<std::string, std::string>& args)>;
    static void GetOrvoInviteList(const std::string& token, const std::map<std::string, std::string>& args);
    static void SetInviteListSource(InviteListSource source) { inviteListSource_ = std::move(source); }
    // Posts to the platform timeline through the binder (API 302); the
    // arguments go in the order given.
    static void SendOrvoTimeline(const std::string& token, const BinderArgs& args);
    // The binder client of API 302, made on first use with this component as owner.
    QXThirdParty_Orvo& ThirdParty_Orvo();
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
    // The embedded web view (its code is in QXPluginWebView.cpp). One view
    // at a time, over a rectangle inset from the screen's edges; its pages
    // close it by navigating to "close:" and open a link in the system
    // browser with "browser:...url=ADDRESS". Closing, by the page, the
    // screen or the window, raises OnError ("on WebView Close", no reply)
    // and runs the opener's close callbacks once.
    using cbWebViewClose = std::function<void()>;
    // Whether a view can open: a window whose native view this build
    // has (WebKitGTK in an X11 window). Headless, never: the pages then
    // keep their counters and buttons and open nothing.
    static bool IsSupportWebView();
    // The view over the widget's screen rectangle; without a widget, a
    // warning and nothing.
    void RunWebViewWithInsets(const std::string& url, const engine::UIWidget* widget, const cbWebViewClose& onLoadComplete,
                              const cbWebViewClose& onClosed);
    // Without insets, a warning and nothing; else they are kept and the view opens.
    void RunWebViewWithInsets(const std::string& url, const std::optional<engine::EdgeInsets>& insets,
                              const cbWebViewClose& onLoadComplete, const cbWebViewClose& onClosed, bool showToolBar);
    // Opens the view, or gives the open one the new address (its first
    // opener's callbacks stay the only ones). Only an https address opens
    // (a development build also takes http on the loopback host); the tool
    // bar is not part of this platform's view.
    void RunWebView(const std::string& url, const cbWebViewClose& onLoadComplete, const cbWebViewClose& onClosed,
                    bool showToolBar);
    // Runs a script in the open view's page; the callback is not used.
    void RunWebViewWithJS(const std::string& javascript, const cbWebViewClose& onEvaJSFinished);
    // Closes the open view as its user would; nothing without one.
    void DestroyWebView();
    // Applies insets to the open view at once (the kept ones stay).
    void ForceSetWebViewInset(int orientation, const engine::EdgeInsets& inset);
    void InitWebView() { _webViewInsets = {}; }
    void SetShowToolBar(bool) {}
    void SetWebViewInset(const engine::EdgeInsets&) {}
    // A widget's screen rectangle as insets of the logical screen.
    static engine::EdgeInsets GetInsetViewSize(const engine::UIWidget& wgWebViewObj);
    // Insets of a rectangle given by its bottom-left and top-right screen
    // points (bottom-left origin), rounded half to even.
    static engine::EdgeInsets InsetsOfScreenRect(glm::vec2 bottomLeft, glm::vec2 topRight, glm::vec2 screen);
    engine::WebView* WebViewInstance() const { return _webViewInstance.Get(); }
    const engine::EdgeInsets& WebViewInsets() const { return _webViewInsets; }
    // The boxes that rise over an open view: the native view would cover
    // them and take their clicks, so it hides while one shows and comes
    // back when they are gone.
    static constexpr const char* WebViewCoveringPanels[] = {"Panel_Msgbox", "Panel_loading_block"};
    // Opens an address of a page's "browser" message outside the game; the
    // engine's opener takes http and https addresses only. Tests replace it.
    static inline std::function<bool(std::string_view)> OpenInBrowser = &engine::ExternalUrl::Open;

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
    // Paused while the news page shows: its view closes (a phone leaves a
    // native view behind the app's back otherwise).
    void OnApplicationPause(bool paused) override;

private:
    struct Answer {
        AccBinderApiEvent QXPlugin::*event;
        std::string msg;
        std::optional<nlohmann::json> reply;
    };
    void TokenLogin(int tokenType, const std::string& token, const Args& args);
    void InnerLoadBegin(engine::WebView& webView, const std::string& loadingUrl);
    void InnerReceivedMessage(engine::WebView& webView, const engine::WebViewMessage& message);
    engine::EdgeInsets OnInsetsForScreenOreitation(engine::WebView& webView, int orientation) const;
    bool OnWebViewShouldClose(engine::WebView& webView);
    // Takes the view component of this object, adding one with this
    // plug-in's handlers when there is none.
    engine::WebView& WebViewComponent();
    // Once per frame: hides the open view under a box, shows it again after.
    void StepWebView();
    void Queue(AccBinderApiEvent QXPlugin::*event, std::string msg, std::optional<nlohmann::json> reply);

    static inline int currentTokenType_ = -1;
    static inline InviteListSource inviteListSource_;
    static inline double systemAdjTimeSeconds_ = 0.0;
    // The component that took the place first (a second one stays inert).
    static inline engine::Ref<QXPlugin> instance_;
    std::unique_ptr<QXLogin_AccBinder> accBinder_;
    std::unique_ptr<QXThirdParty_Orvo> thirdPartyOrvo_;
    std::vector<std::shared_ptr<HttpUrlAPI>> requests_;
    std::vector<Answer> pending_;
    // The open view; none while closed.
    engine::Ref<engine::WebView> _webViewInstance;
    engine::EdgeInsets _webViewInsets;
    std::vector<cbWebViewClose> cbClose;
    // The opener's load-complete handler on the view's event, dropped at close.
    engine::ListenerList<engine::WebView&, bool, const std::string&>::Id loadCompleteId_ = 0;
    bool webViewCovered_ = false;
};

} // namespace game
