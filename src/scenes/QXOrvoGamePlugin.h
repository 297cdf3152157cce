#pragma once

#include "core/Task.h"
#include "scenes/PlatformAnalytics.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The publisher platform's plug-in, until the platform SDK layer exists: it
// starts at once without an error, its content-server address is the one
// given on the command line (--content URL) or else the set-up asset's, and
// its pending update check ends at once. Its analytics go to the installed
// analytics service (PlatformAnalytics); the store's operations are the
// billing service's (PlatformServices, with the player data).
class QXOrvoGamePlugin {
public:
    static bool varnelInitialized() { return initialized_; }
    static int nErrorCode() { return errorCode_; }
    static Task coOrvoInitPlugin();
    static Task coOrvoWaitUpdate();
    // The content server's base address; empty when none is known.
    static std::string GetCDNServerIP();
    static void SetContentUrl(std::string url) { contentUrl_ = std::move(url); }
    // The account binder's address; empty when none is configured (the
    // publisher's notice configuration names it; without the SDK it is
    // what SetAccbinderUrl gave).
    static const std::string& GetAccbinderURL() { return accbinderUrl_; }
    static void SetAccbinderUrl(std::string url) { accbinderUrl_ = std::move(url); }
    // The analytics funnel step `value` of `key`.
    static void spriglyTrackSequentialEvents(const std::string& key, const std::string& value);
    // Only a state that differs from the current one is passed on.
    static void spriglySetUserState(int state);
    // The analytics events the server asks the client to report: each takes
    // that event's fields in the order the server sends them and reports one
    // event of its kind to the installed analytics service.
    static void spriglyEventMoney(AnalyticsFields fields);
    static void spriglyEventSocial(AnalyticsFields fields);
    static void spriglyEventItem(AnalyticsFields fields);
    static void spriglyEventAchievement(AnalyticsFields fields);
    static void spriglyEventSpecific(AnalyticsFields fields);
    // An achievement event with its kind, server id, player level, category,
    // name and result.
    static void spriglyEventAchievement(std::string_view kind, int serverId, int level, std::string_view category,
                                        std::string_view name, std::string_view result);
    // A sequential event: its tag and step id.
    static void spriglySequentialEvents(std::string_view tag, int id);
    // The server id that analytics events carry.
    static inline int nServerId = 0;
    // A notice page the publisher reported: the address of its content page.
    struct NoticePageInfo {
        std::string contentUrl;
    };
    // The notice pages the publisher reported (none without a publisher SDK).
    static inline std::vector<NoticePageInfo> noticePageInfos;
    // Sends the analytics events gathered so far (after every ping echo).
    static void spriglyFlushEvents();
    // The language the platform's screens use.
    static void setVarnelLanguage(const std::string& code);
    static const std::string& varnelLanguage() { return language_; }
    // The platform analytics profile that the account-API login sends: 20 texts,
    // empty where the platform has none (this one has none).
    static const std::array<std::string, 20>& getOrvoSpriglyInfo();

    // The plug-in's state machine: the login state is 4.
    static constexpr int OrvoStateLogin = 4;
    static inline int curOrvoState = 0;
    // Asked by every reconnect: the platform checks for an update and, outside
    // the login scene, for its sign-in.
    static inline bool isNeedCheckUpdate = false;
    static inline bool isNeedCheckLogin = false;
    // The player's profile goes to the platform (not for a new player).
    static inline bool isNeedUpdateProfile = false;
    // The sign-in provider of the signed-in owner (the publisher SDK's
    // provider enumeration); without the SDK nobody has signed in: 0.
    static inline int ownerProviderId = 0;
    // A friend on the platform who can be invited into the game.
    struct OrvoFriendData {
        std::string friendUserKey;
        std::string friendDisplayName;
        std::string friendPictureUrl;
        std::string friendProviderKey;
        // The display name contains every non-empty word (no words: true).
        bool isMatch(const std::vector<std::string>& words) const;
    };
    // The platform friends who can be invited, as the platform's invite
    // list last answered; without the platform SDK nobody.
    static inline std::vector<std::shared_ptr<OrvoFriendData>> inviteFriendsList;
    // The platform has answered the last invite-list request (whatever it
    // answered); the friend add screen waits on it.
    static inline bool inviteListAnswered = false;
    // The owner's platform access token; empty until the platform signs in.
    static std::string getOwnerAccessToken() { return ownerAccessToken; }
    static inline std::string ownerAccessToken;
    // Set when the player's possessions change: the user information goes to
    // the platform again.
    static inline bool isNeedSendUserInfo = false;

    // The platform profile of one user, as a profile fetch answers it.
    struct PlatformProfile {
        std::string userKey;
        std::string displayName;
        std::string pictureUrl;
        std::string providerKey;
    };
    // Writes a profile into the social fields of the listed player it was
    // queued for (nothing once the player is gone).
    using ProfileFill = std::function<void(const PlatformProfile&)>;
    // One queued profile fetch: the players to fill, by platform user key.
    using ProfileFetch = std::map<std::string, ProfileFill>;
    // The signed-in owner's platform user key (empty until the platform has
    // signed in) and the keys of the owner's platform friends who play.
    static inline std::string ownerUserKey;
    static inline std::vector<std::string> gameFriendsUserKeyList;
    // Queues one profile fetch for the platform users among `players` (any
    // list of player records with a social id): the owner and the owner's
    // game friends, whose social id is their user key followed by "@orvo";
    // the first player with a key wins. Nothing is queued before the owner
    // has a key, or when no player qualifies.
    template <class Player>
    static void updateUserProfile(const std::vector<std::shared_ptr<Player>>& players);
    // The oldest queued fetch, taken off the queue: the platform's graph
    // service runs them one after another.
    static std::optional<ProfileFetch> TakeProfileFetch();
    // A fetch's answer: each profile whose user key the fetch holds fills its
    // player; the others are ignored.
    static void FillProfiles(const ProfileFetch& fetch, const std::vector<PlatformProfile>& profiles);

private:
    static constexpr std::string_view PlatformUserSuffix = "@orvo";
    // The platform user key of a social id, when it names a player of
    // interest (the owner or a game friend).
    static std::optional<std::string> ProfileUserKey(const std::string& socialUID);
    static void QueueProfileFetch(ProfileFetch fetch) { profileFetches_.push_back(std::move(fetch)); }

    static inline std::deque<ProfileFetch> profileFetches_;
    static inline bool initialized_ = false;
    static inline int errorCode_ = 0;
    static inline std::string contentUrl_;
    static inline std::string accbinderUrl_;
    static inline std::string language_;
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
