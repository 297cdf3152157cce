/*
 * Passes funnel steps and the user state straight on to the plug-in's SDK service, and turns each
 * analytics event into a name and a text before handing it over.
 */
#include "player/platform/SpriglyAnalytics.h"

#include "core/Log.h"
#include "player/platform/SpriglyEventText.h"
#include "scenes/QXOrvoGamePlugin.h"

namespace game {

void SpriglyAnalytics::TrackSequentialEvent(const std::string& key, const std::string& value)
{
    QXOrvoGamePlugin::TrackSequentialOnSdk(key, value);
}

void SpriglyAnalytics::SetUserState(int state) { QXOrvoGamePlugin::SetUserStateOnSdk(state); }

int SpriglyAnalytics::UserState() const { return QXOrvoGamePlugin::UserStateOnSdk(); }

void SpriglyAnalytics::ReportEvent(const AnalyticsEvent& event)
{
    const SpriglyEventText::Built built = SpriglyEventText::Build(event);
    // Each kind Build knows has a name of its own, so an empty one can only mean an unknown kind.
    if (built.name.empty()) {
        Log::Warn("analytics: an event of the unknown kind \"{0}\" is dropped", event.kind);
        return;
    }
    QXOrvoGamePlugin::spriglyTrackCustomizedEvents(built.name, built.text);
}

} // namespace game
