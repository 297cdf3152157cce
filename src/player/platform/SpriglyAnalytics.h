#pragma once

#include "scenes/PlatformAnalytics.h"

namespace game {

// The publisher's analytics service as the client reports to it: funnel
// steps and the user state go to the SDK's service (QXOrvoGamePlugin), and
// each event of the server's analytics message or of the client's own
// becomes its customised event's text (SpriglyEventText), queued on the
// service until the next flush. The player data sets it as the default
// analytics service (PlatformAnalytics::SetDefault).
class SpriglyAnalytics final : public IPlatformAnalytics {
public:
    void TrackSequentialEvent(const std::string& key, const std::string& value) override;
    void SetUserState(int state) override;
    int UserState() const override;
    void ReportEvent(const AnalyticsEvent& event) override;
};

} // namespace game
