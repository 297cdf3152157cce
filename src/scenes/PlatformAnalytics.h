#pragma once

#include <memory>
#include <string>

namespace game {

// The publisher's analytics: funnel steps and the user state.
class IPlatformAnalytics {
public:
    virtual ~IPlatformAnalytics() = default;
    virtual void TrackSequentialEvent(const std::string& key, const std::string& value) = 0;
    virtual void SetUserState(int state) = 0;
    // The state last set; 0 before any.
    virtual int UserState() const = 0;
};

// The analytics service in use: a default that only logs until the platform
// layer installs its own. Installing null restores the default. It sits with
// the scenes because the publisher plug-in, which the start-up scenes use,
// reports through it.
class PlatformAnalytics {
public:
    static IPlatformAnalytics& Current();
    static void Install(std::shared_ptr<IPlatformAnalytics> analytics);
};

} // namespace game
