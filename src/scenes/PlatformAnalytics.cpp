/*
 * Decides which analytics service the client reports to. Current tries the installed service, then
 * the preset, then the fallback, anew at each call, so a change by Install or SetDefault counts
 * from the next call. The fallback passes funnel steps and the user state on to the publisher
 * plug-in.
 */
#include "scenes/PlatformAnalytics.h"

#include "core/Log.h"
#include "scenes/QXOrvoGamePlugin.h"

namespace game {

namespace {

// The publisher SDK's analytics without the player data: funnel steps and
// the user state go to its service; an event cannot be described.
class VarnelAnalytics final : public IPlatformAnalytics {
public:
    void TrackSequentialEvent(const std::string& key, const std::string& value) override
    {
        Log::Info("analytics: sequential event {0} = {1}", key, value);
        QXOrvoGamePlugin::TrackSequentialOnSdk(key, value);
    }
    void SetUserState(int state) override { QXOrvoGamePlugin::SetUserStateOnSdk(state); }
    int UserState() const override { return QXOrvoGamePlugin::UserStateOnSdk(); }
    void ReportEvent(const AnalyticsEvent& event) override
    {
        Log::Warn("analytics: the {0} event is dropped: no event builder is installed", event.kind);
    }
};

// The fallback is created with the slot and not replaced afterwards, which is why Current can
// return a reference without a last null check.
struct AnalyticsSlot {
    std::shared_ptr<IPlatformAnalytics> installed;
    std::shared_ptr<IPlatformAnalytics> preset;
    std::shared_ptr<IPlatformAnalytics> fallback = std::make_shared<VarnelAnalytics>();
};

AnalyticsSlot& Slot()
{
    static AnalyticsSlot slot;
    return slot;
}

} // namespace

IPlatformAnalytics& PlatformAnalytics::Current()
{
    AnalyticsSlot& slot = Slot();
    if (slot.installed) return *slot.installed;
    return slot.preset ? *slot.preset : *slot.fallback;
}

// Null empties this place only: the preset is used again, or the fallback when there is no preset.
void PlatformAnalytics::Install(std::shared_ptr<IPlatformAnalytics> analytics) { Slot().installed = std::move(analytics); }

void PlatformAnalytics::SetDefault(std::shared_ptr<IPlatformAnalytics> analytics) { Slot().preset = std::move(analytics); }

} // namespace game
