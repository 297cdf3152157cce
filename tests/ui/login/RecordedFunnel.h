#pragma once

// The analytics funnel of a login-screen test: every step reported, as
// "key=value", in order.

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
    std::vector<std::string> reported;
    std::vector<std::string> events;
};

} // namespace game
