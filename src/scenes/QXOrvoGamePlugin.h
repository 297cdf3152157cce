#pragma once

#include "core/Task.h"

#include <array>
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
    // The analytics funnel step `value` of `key`.
    static void spriglyTrackSequentialEvents(const std::string& key, const std::string& value);
    // Only a state that differs from the current one is passed on.
    static void spriglySetUserState(int state);
    // An achievement event of the analytics service: noted in the log.
    static void spriglyEventAchievement(std::string_view kind, int serverId, int level, std::string_view category,
                                        std::string_view name, std::string_view result);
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
    // Set when the player's possessions change: the user information goes to
    // the platform again.
    static inline bool isNeedSendUserInfo = false;

private:
    static inline bool initialized_ = false;
    static inline int errorCode_ = 0;
    static inline std::string contentUrl_;
    static inline std::string language_;
};

} // namespace game
