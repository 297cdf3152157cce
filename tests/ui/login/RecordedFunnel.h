#pragma once

// The analytics of a login-screen test: every funnel step reported, as
// "key=value", in order, and the customised events' kinds.

#include "scenes/PlatformAnalytics.h"

#include <string>
#include <vector>

namespace game {

class RecordedFunnel final : public IPlatformAnalytics {
public:
    void TrackSequentialEvent(const std::string& key, const std::string& value) override {
        events.push_back(key + "=" + value);
    }
    void SetUserState(int) override {}
    int UserState() const override { return 0; }
    void ReportEvent(const AnalyticsEvent& event) override { reported.push_back(event.kind); }
    // The kinds of the customised events reported, in order.
    std::vector<std::string> reported;
    std::vector<std::string> events;
};

} // namespace game
