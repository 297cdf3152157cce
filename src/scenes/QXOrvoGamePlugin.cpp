#include "scenes/QXOrvoGamePlugin.h"

#include "core/Log.h"
#include "scenes/IPreloginPanel.h"
#include "scenes/PlatformAnalytics.h"
#include "scenes/VyrGlobal.h"

namespace game {

namespace {
IPreloginPanel*& RegisteredPanel() {
    static IPreloginPanel* panel = nullptr;
    return panel;
}
} // namespace

IPreloginPanel* IPreloginPanel::Current() { return RegisteredPanel(); }
void IPreloginPanel::Register(IPreloginPanel* panel) { RegisteredPanel() = panel; }
void IPreloginPanel::Unregister(IPreloginPanel* panel) {
    if (RegisteredPanel() == panel) RegisteredPanel() = nullptr;
}

Task QXOrvoGamePlugin::coOrvoInitPlugin() {
    initialized_ = true;
    errorCode_ = 0;
    co_return;
}

Task QXOrvoGamePlugin::coOrvoWaitUpdate() { co_return; }

std::string QXOrvoGamePlugin::GetCDNServerIP() {
    return contentUrl_.empty() ? VyrGlobal::patchServerUrl : contentUrl_;
}

void QXOrvoGamePlugin::spriglyTrackSequentialEvents(const std::string& key, const std::string& value) {
    PlatformAnalytics::Current().TrackSequentialEvent(key, value);
}

void QXOrvoGamePlugin::spriglySetUserState(int state) {
    IPlatformAnalytics& analytics = PlatformAnalytics::Current();
    if (analytics.UserState() != state) analytics.SetUserState(state);
}

void QXOrvoGamePlugin::spriglyEventAchievement(std::string_view kind, int serverId, int level,
                                               std::string_view category, std::string_view name,
                                               std::string_view result) {
    Log::Info("analytics achievement {0} server {1} level {2} {3} {4} {5}", kind, serverId, level, category, name,
              result);
}

void QXOrvoGamePlugin::spriglyFlushEvents() {}

void QXOrvoGamePlugin::setVarnelLanguage(const std::string& code) { language_ = code; }

const std::array<std::string, 20>& QXOrvoGamePlugin::getOrvoSpriglyInfo() {
    static const std::array<std::string, 20> empty{};
    return empty;
}

} // namespace game
