#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {

// One field of an analytics event: its name and a number or a text.
struct AnalyticsField {
    using Value = std::variant<std::int64_t, std::string>;
    std::string name;
    Value value;
    bool operator==(const AnalyticsField&) const = default;
};
using AnalyticsFields = std::vector<AnalyticsField>;

// One analytics event: its kind ("money", "social", "item", "achievement",
// "specific", "sequential") and its fields in the order they are reported.
struct AnalyticsEvent {
    std::string kind;
    AnalyticsFields fields;
};

// The publisher's analytics: funnel steps, the user state and events.
class IPlatformAnalytics {
public:
    virtual ~IPlatformAnalytics() = default;
    virtual void TrackSequentialEvent(const std::string& key, const std::string& value) = 0;
    virtual void SetUserState(int state) = 0;
    // The state last set; 0 before any.
    virtual int UserState() const = 0;
    // Reports one event of the server's analytics message or the client's own.
    virtual void ReportEvent(const AnalyticsEvent& event) = 0;
};

// The analytics service in use: what a test installs, else the default the
// player data sets (SpriglyAnalytics: the publisher SDK's service with the
// events' texts built from the player's possessions), else the SDK's
// service alone, which has no one to describe an event and drops it with a
// warning. Installing null restores the default. It sits with the scenes
// because the publisher plug-in, which the start-up scenes use, reports
// through it.
class PlatformAnalytics {
public:
    static IPlatformAnalytics& Current();
    static void Install(std::shared_ptr<IPlatformAnalytics> analytics);
    static void SetDefault(std::shared_ptr<IPlatformAnalytics> analytics);
};

} // namespace game
