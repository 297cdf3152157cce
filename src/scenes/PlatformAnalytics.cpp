#include "scenes/PlatformAnalytics.h"

#include "core/Log.h"
#include "scenes/QXOrvoGamePlugin.h"

namespace game {

void IPlatformAnalytics::ReportEvent(const AnalyticsEvent& event)
{
    std::string fields;
    for (const AnalyticsField& field : event.fields) {
        fields += ' ';
        fields += field.name;
        fields += '=';
        if (const auto* number = std::get_if<std::int64_t>(&field.value))
            fields += std::to_string(*number);
        else
            fields += std::get<std::string>(field.value);
    }
    Log::Info("analytics: event {0}{1}", event.kind, fields);
}

namespace {

// The publisher SDK's analytics: funnel steps and the user state go to its
// service; the events of the server's analytics message are only logged
// until their reports are built.
class VarnelAnalytics final : public IPlatformAnalytics {
public:
    void TrackSequentialEvent(const std::string& key, const std::string& value) override
    {
        Log::Info("analytics: sequential event {0} = {1}", key, value);
        QXOrvoGamePlugin::TrackSequentialOnSdk(key, value);
    }
    void SetUserState(int state) override { QXOrvoGamePlugin::SetUserStateOnSdk(state); }
    int UserState() const override { return QXOrvoGamePlugin::UserStateOnSdk(); }
};

struct AnalyticsSlot {
    std::shared_ptr<IPlatformAnalytics> installed;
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
    return slot.installed ? *slot.installed : *slot.fallback;
}

void PlatformAnalytics::Install(std::shared_ptr<IPlatformAnalytics> analytics) { Slot().installed = std::move(analytics); }

} // namespace game
