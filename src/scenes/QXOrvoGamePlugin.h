#pragma once

#include "core/QXTimeCost.h"
#include "core/QxCoroutineExecuter.h"
#include "core/SingletonBase.h"
#include "core/Task.h"
#include "scenes/PlatformAnalytics.h"
#include "scenes/VyrGlobal.h"
#include "varnel/BillingProductInfo.h"
#include "varnel/NotificationPayload.h"
#include "varnel/VarnelConfiguration.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {
class Error;
class SpriglyService;
}

namespace game {

// The one component through which the client talks to the publisher's SDK
// (our layer in src/varnel): start-up with its configuration, the notice
// check (maintenance, forced and optional updates, the addresses in the
// notice extras), the sign-in and the endless auth loop, billing, the friends
// graph and the analytics funnel. It is a persistent singleton with its own
// executor, stepped once per frame together with the SDK layer's exchanges.
//
// Its state is class-wide: the server connection's handlers, the scenes and
// the login screen read and write it without holding the component, and
// SDK operations run as tasks on their callers' executors. An SDK operation
// sets nErrorCode to -1, starts the login-check timer, waits frame by frame
// for the SDK's callback and leaves 0 or the SDK's code.
//
// What it needs of higher layers comes through hooks (Hooks): the login
// panel's redraw (ILoginPanel), the player data's analytics profile, the
// store link opening.
class QXOrvoGamePlugin final : public SingletonBase<QXOrvoGamePlugin> {
public:
    enum class eOrvoPluginState { None = 0, Fail = 1, Setup = 2, Init = 3, Login = 4, Game = 5 };
    enum eOrvoSpriglyEvent { SpriglyNone = 0, CustomizedEvent = 1, SequentialEvent = 2 };
    // The sign-in providers (the SDK's).
    static constexpr int AuthProviderNone = 0;
    static constexpr int AuthProviderGuest = 1;
    static constexpr int AuthProviderORVO = 3;

    // The SDK's codes the plug-in tells apart.
    static constexpr int NetworkError = -3842;
    static constexpr int AuthManagerTermsRejectedError = -61954;
    static constexpr int CredentialsProviderAuthAdapterUserCanceledError = -62081;
    static constexpr int IdentityProviderUserCanceledMigrationError = -62019;
    static constexpr int BillingAppStoreCancelError = -62273;
    // LOGIN_ERROR: an update's store link cannot be opened.
    static constexpr int UnusableStoreLinkString = 30;

    // The game's id in the publisher's billing catalogue.
    static constexpr const char* BILLING_CPID = "DRAV_AG";
    // Every funnel step goes out under this key.
    static constexpr const char* SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL = "INFLOW_SEQUENTIAL";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_INIT_S = "SDK_INIT_S";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_INIT_E = "SDK_INIT_E";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_LANG_SEL_S = "LANG_SEL_S";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_LANG_SEL_E = "LANG_SEL_E";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_LOGIN_S = "SDK_LOGIN_S";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_LOGIN_E = "SDK_LOGIN_E";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_PROFILE_S = "SDK_PROFILE_S";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_PROFILE_E = "SDK_PROFILE_E";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_GET_FRIENDS_S = "SDK_GET_FRIENDS_S";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_GET_FRIENDS_E = "SDK_GET_FRIENDS_E";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_NOTICE_S = "SDK_NOTICE_S";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_SDK_NOTICE_E = "SDK_NOTICE_E";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_TUTORIAL_1V1_PC = "TUT_1V1_PC";
    static constexpr const char* SEQUENTIAL_EVENT_VALUE_TUTORIAL_1V1_FREE = "TUT_1V1_FREE";

    // The game's settings for the SDK.
    struct GameInfo {
        static constexpr const char* ApplicationId = "OGDRAV";
        static constexpr bool OfflineMode = false;
        static constexpr int NoticeTimeoutSeconds = 30;
        static constexpr int OrvoAdapterTimeoutSeconds = 30;
        static constexpr int NetworkTimeoutSeconds = 30;
        static constexpr int NetworkMaxOperationNumber = 4;
        static constexpr std::int64_t NetworkMaxCacheSizeInBytes = 5242880;
        static constexpr int RuvoServerPort = 443;
        static constexpr int GuestResetTimeLimitInHours = 0;
        static constexpr bool AllowInternalStorage = false;
    };
    // The settings of our configuration asset (PublisherConfigAsset): the log
    // service's host and key and the two LAN hosts.
    struct Settings {
        std::string ruvoServerDomain;
        std::string ruvoStabilityKey;
        std::array<std::string, 2> validHostsForLAN;
    };
    static inline Settings settings;

    // One platform friend.
    struct OrvoFriendData {
        std::string friendUserKey;
        std::string friendDisplayName;
        std::string friendPictureUrl;
        std::string friendProviderKey;
        // Whether the display name holds every non-empty word.
        bool isMatch(const std::vector<std::string>& words) const;
    };

    // What the plug-in needs of the layers above it; each may be empty.
    struct Hooks {
        // The identity changed in game: the platform profile goes again
        // (ManagerOrvoGame::coUpdateSpriglyInfo).
        std::function<RoutinePtr()> coUpdateSpriglyInfo;
        // The player's analytics profile with the server id; it clears
        // isNeedSendUserInfo once sent.
        std::function<void(int serverId)> spriglySendProfile;
        // The login and equipment modules of the player data have arrived.
        std::function<bool()> isProfileReady;
        // Opens an address outside the game (default: the engine's browser).
        std::function<bool(const std::string&)> openUrl;
    };
    static void InstallHooks(Hooks hooks);
    static std::string StateName(eOrvoPluginState state);

    // ---- class-wide state ---------------------------------------------------
    static inline eOrvoPluginState curOrvoState = eOrvoPluginState::Setup;
    static inline int nErrorCode = 0;
    // What kind of failure the last failed operation was, for the player.
    static inline varnel::Error::Kind nErrorKind = varnel::Error::Kind::Unreachable;
    // LOGIN_ERROR: the line of each kind of sign-in failure.
    static constexpr int FailureKindStrings[] = {31, 32, 33, 34};
    // Until a payload says otherwise, the game is in maintenance and must update.
    static inline bool noticeIsMaintenance = true;
    static inline bool noticeIsForceUpdate = true;
    static inline std::string noticeAppMarketLink;
    static inline std::map<std::string, std::string> noticeAppExtraInfos;
    static inline std::vector<varnel::NotificationInfo> noticeUpdateInfos;
    static inline std::vector<varnel::NotificationInfo> noticeSystemInfos;
    static inline std::vector<varnel::NotificationInfo> noticePageInfos;

    static inline int ownerProviderId = AuthProviderNone;
    static inline std::string ownerProviderKey;
    static inline std::string ownerUserKey;
    static inline std::string ownerDisplayName;
    static inline std::string ownerPictureUrl;
    // The platform friends who can be invited, as the platform's invite list last answered.
    static inline std::vector<std::shared_ptr<OrvoFriendData>> inviteFriendsList;
    // The platform has answered the last invite-list request (whatever it
    // answered); the friend add screen waits on it.
    static inline bool inviteListAnswered = false;
    static inline std::vector<std::string> gameFriendsUserKeyList;
    static inline bool isNeedCheckUpdate = true;
    static inline bool isNeedCheckLogin = false;
    static inline bool isNoticeUpdateShowed = false;
    static inline bool isWhiteListShowed = false;
    static inline bool isNoticeStartupOnly = true;
    static inline QXTimeCost timeCheckLogin;
    // The player's profile goes to the platform (not for a new player).
    static inline bool isUserInfoUpdate = false;
    // Set when the player's possessions change: the analytics profile is due.
    static inline bool isNeedSendUserInfo = true;
    static inline int nServerId = 0;

    // ---- life cycle, configuration and notices -------------------------------
    static bool varnelInitialized();
    static bool varnelOfflineMode();
    static Task coOrvoInitPlugin();
    static Task initializeVarnel();
    static void setupVarnelConfiguration(varnel::VarnelConfiguration& config);
    // Ends with true when the check is done, false when it must be retried.
    static Task noticeGetPayload();
    static bool IsMaintenance();
    static bool IsForceUpdate() { return noticeIsForceUpdate; }
    static const std::string& AppMarketLink() { return noticeAppMarketLink; }
    // From the notice extras; --accbinder and --content override the first
    // and the last.
    static std::string GetAccbinderURL();
    static std::string GetAccbinderGameName();
    static std::string GetBillingServiceURL();
    static std::string GetCDNServerIP();
    static void SetContentUrl(std::string url) { contentOverride_ = std::move(url); }
    static void SetAccbinderUrl(std::string url) { accbinderOverride_ = std::move(url); }
    static void noticeShowBoard(int category, const std::string& boardTitle, const std::string& documentId);
    static Task coOrvoCheckUpdate();
    static Task coOrvoWaitUpdate();
    static void setVarnelLanguage(VyrGlobal::eLanguageMode gameLanguage);
    static int VarnelLanguageOf(VyrGlobal::eLanguageMode gameLanguage);
    static std::string getCountryCode();
    static std::string getOwnerAccessToken();
    static bool isAuthorized();
    static std::string getVarnelInfo();

    // ---- sign-in and the auth loop --------------------------------------------
    Task authUpdateCallback();
    static Task authSignIn(int provider);
    static Task authRefresh();
    static Task coOrvoLoginPlugin(int type);
    static Task coOrvoLoginBind();

    // ---- billing and graph -----------------------------------------------------
    using ProductSink = std::function<void(const std::string& productId, const varnel::BillingProductInfo& info)>;
    // Asks the store for `productIds` (the pay store's items on sale) and
    // hands each product to `sink` in the store's order. Ends true when the
    // store answered.
    static Task billingGetProductInfo(std::vector<std::string> productIds, ProductSink sink);
    static Task billingDoPurchase(std::string productId, std::string orderId, std::string param);
    static Task graphGetProfile();
    static Task graphGetGameFriends();

    // The platform profile of one user, as a profile fetch answers it.
    struct PlatformProfile {
        std::string userKey;
        std::string displayName;
        std::string pictureUrl;
        std::string providerKey;
    };
    using ProfileFill = std::function<void(const PlatformProfile&)>;
    // One queued profile fetch: the players to fill, by platform user key.
    using ProfileFetch = std::map<std::string, ProfileFill>;
    // Queues one profile fetch for the platform users among `players`: the
    // owner and the owner's game friends, whose social id is their user key
    // followed by "@orvo"; the first player with a key wins.
    template <class Player>
    static void updateUserProfile(const std::vector<std::shared_ptr<Player>>& players);
    // The oldest queued fetch, taken off the queue.
    static std::optional<ProfileFetch> TakeProfileFetch();
    static void FillProfiles(const ProfileFetch& fetch, const std::vector<PlatformProfile>& profiles);
    static Task graphGetUserProfiles(ProfileFetch fetch);
    static Task graphSendMessage(int eventType, std::string rceiverMids, std::string text);

    // ---- analytics -------------------------------------------------------------
    static std::shared_ptr<varnel::SpriglyService> getSpriglyService();
    static void spriglyTrackSequentialEvents(const std::string& key, const std::string& value);
    // Queues one customised event (its name and its one-line JSON text) and
    // marks CustomizedEvent; without the SDK's service it is lost, unmarked.
    static void spriglyTrackCustomizedEvents(const std::string& customKey, const std::string& customVal);
    static void spriglyFlushEvents();
    static void spriglySequentialEvents(std::string_view tag, int id);
    // Only a state that differs from the current one is passed on.
    static void spriglySetUserState(int state);
    // The server's analytics events (message 37): each takes that event's
    // fields in the order the server sends them and reports one event to
    // the analytics service (PlatformAnalytics), whose event builder the
    // player data installs (it reads the player's possessions).
    static void spriglyEventMoney(AnalyticsFields fields);
    static void spriglyEventSocial(AnalyticsFields fields);
    static void spriglyEventItem(AnalyticsFields fields);
    static void spriglyEventAchievement(AnalyticsFields fields);
    static void spriglyEventSpecific(AnalyticsFields fields);
    static void spriglyEventAchievement(std::string_view kind, int serverId, int level, std::string_view category,
                                        std::string_view name, std::string_view result);
    // The SDK's side of the funnel and the user state, which the default
    // analytics service (PlatformAnalytics) reports through: a step tracked
    // before the SDK is up is lost and marks nothing.
    static void TrackSequentialOnSdk(const std::string& key, const std::string& value);
    static int UserStateOnSdk();
    static void SetUserStateOnSdk(int state);
    // A customised event was queued on the service (the analytics events).
    static void MarkCustomizedEvent();
    // The device's and the platform account's analytics profile that the
    // account-API login and request 72 send: 20 texts (access token, IP,
    // version, platform, OS version, analytics module version, device UUID,
    // model, country, language, provider key, user key, network, provider
    // code, carrier, store; then 12, 1, 11 and 14 again).
    static std::array<std::string, 20> getOrvoSpriglyInfo();

    // Forgets the class-wide state (a new process, tests).
    static void ResetStatics();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // What an SDK callback leaves for the task that waits on it; shared, as
    // the callback may come after the task has gone.
    struct SdkWait {
        bool waiting = true;
        bool success = false;
    };

    // False when the address was refused (it is not one a browser may open)
    // or no browser started.
    static bool OpenUrl(const std::string& url);
    // Opens the store's link of an update; a link that cannot be opened is
    // said so in a box, waited for, so that the update's own box does not
    // simply come back without a word.
    static Task coOpenStoreLink();
    static void TouchComponent();
    // The callback of a sign-in or a refresh: Game and 0, or the SDK's code.
    static std::function<void(bool, const varnel::Error*)> SignedIn(std::shared_ptr<SdkWait> wait);
    static std::optional<std::string> ProfileUserKey(const std::string& socialUID);
    static void QueueProfileFetch(ProfileFetch fetch) { profileFetches_.push_back(std::move(fetch)); }
    static std::string GameServerMember(const char* member, bool& present);
    static void StoreNotice(const varnel::NotificationPayload& payload);
    static Task coNoticeBox(std::string text, std::string yes);

    QxCoroutineExecuter CoroutineWorker;
    // The auth loop's pending answers to the SDK's questions and the mark
    // that the signed-in identity changed.
    static inline std::function<void(bool)> guestResetAnswer_;
    static inline std::function<void(int)> migrationAnswer_;
    static inline bool identityChanged_ = false;

    static inline bool isSpriglyStarted_ = false;
    static inline int spriglyEventDirty_ = SpriglyNone;
    static inline std::deque<ProfileFetch> profileFetches_;
    static inline std::string contentOverride_;
    static inline std::string accbinderOverride_;
    static inline Hooks hooks_;
};

template <class Player>
void QXOrvoGamePlugin::updateUserProfile(const std::vector<std::shared_ptr<Player>>& players)
{
    if (players.empty() || ownerUserKey.empty()) return;
    ProfileFetch fetch;
    for (const std::shared_ptr<Player>& player : players) {
        if (!player) continue;
        std::optional<std::string> key = ProfileUserKey(player->szSocialUID);
        if (!key || fetch.contains(*key)) continue;
        fetch.emplace(std::move(*key), [weak = std::weak_ptr<Player>(player)](const PlatformProfile& profile) {
            const std::shared_ptr<Player> record = weak.lock();
            if (!record) return;
            record->szSocialName = profile.displayName;
            record->szSocialPicture = profile.pictureUrl + "/small";
            record->szSocialProviderKey = profile.providerKey;
        });
    }
    if (!fetch.empty()) QueueProfileFetch(std::move(fetch));
}

} // namespace game
