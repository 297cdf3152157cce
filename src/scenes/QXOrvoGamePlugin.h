#pragma once

#include "core/Task.h"

#include <string>
#include <string_view>

namespace game {

// The publisher platform's plug-in as far as the pre-login scene needs it,
// until the platform SDK layer exists: it starts at once without an error,
// its content-server address is the one given on the command line
// (--content URL) or else the set-up asset's, and its pending update check
// ends at once.
class QXOrvoGamePlugin {
public:
    static bool varnelInitialized() { return initialized_; }
    static int nErrorCode() { return errorCode_; }
    static Task coOrvoInitPlugin();
    static Task coOrvoWaitUpdate();
    // The content server's base address; empty when none is known.
    static std::string GetCDNServerIP();
    static void SetContentUrl(std::string url) { contentUrl_ = std::move(url); }
    // The analytics funnel: noted in the log.
    static void spriglyTrackSequentialEvents(std::string_view funnel, std::string_view step);

private:
    static inline bool initialized_ = false;
    static inline int errorCode_ = 0;
    static inline std::string contentUrl_;
};

} // namespace game
