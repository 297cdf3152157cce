#include "scenes/QXOrvoGamePlugin.h"

#include "core/Log.h"
#include "scenes/IPreloginPanel.h"
#include "scenes/PlatformAnalytics.h"
#include "scenes/VyrGlobal.h"

#include <algorithm>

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

void QXOrvoGamePlugin::spriglyEventMoney(AnalyticsFields fields) {
    PlatformAnalytics::Current().ReportEvent({"money", std::move(fields)});
}

void QXOrvoGamePlugin::spriglyEventSocial(AnalyticsFields fields) {
    PlatformAnalytics::Current().ReportEvent({"social", std::move(fields)});
}

void QXOrvoGamePlugin::spriglyEventItem(AnalyticsFields fields) {
    PlatformAnalytics::Current().ReportEvent({"item", std::move(fields)});
}

void QXOrvoGamePlugin::spriglyEventAchievement(AnalyticsFields fields) {
    PlatformAnalytics::Current().ReportEvent({"achievement", std::move(fields)});
}

void QXOrvoGamePlugin::spriglyEventSpecific(AnalyticsFields fields) {
    PlatformAnalytics::Current().ReportEvent({"specific", std::move(fields)});
}

void QXOrvoGamePlugin::spriglyEventAchievement(std::string_view kind, int serverId, int level,
                                               std::string_view category, std::string_view name,
                                               std::string_view result) {
    spriglyEventAchievement(AnalyticsFields{{"szTag", std::string(kind)},
                                            {"nSvr", serverId},
                                            {"nULv", level},
                                            {"szCat", std::string(category)},
                                            {"szAnm", std::string(name)},
                                            {"szArlt", std::string(result)}});
}

void QXOrvoGamePlugin::spriglySequentialEvents(std::string_view tag, int id) {
    PlatformAnalytics::Current().ReportEvent({"sequential", {{"szTag", std::string(tag)}, {"nID", id}}});
}

std::optional<std::string> QXOrvoGamePlugin::ProfileUserKey(const std::string& socialUID) {
    if (!socialUID.ends_with(PlatformUserSuffix)) return std::nullopt;
    std::string key = socialUID.substr(0, socialUID.size() - PlatformUserSuffix.size());
    const bool known = key == ownerUserKey || std::find(gameFriendsUserKeyList.begin(), gameFriendsUserKeyList.end(),
                                                        key) != gameFriendsUserKeyList.end();
    if (!known) return std::nullopt;
    return key;
}

std::optional<QXOrvoGamePlugin::ProfileFetch> QXOrvoGamePlugin::TakeProfileFetch() {
    if (profileFetches_.empty()) return std::nullopt;
    ProfileFetch fetch = std::move(profileFetches_.front());
    profileFetches_.pop_front();
    return fetch;
}

void QXOrvoGamePlugin::FillProfiles(const ProfileFetch& fetch, const std::vector<PlatformProfile>& profiles) {
    for (const PlatformProfile& profile : profiles)
        if (const auto it = fetch.find(profile.userKey); it != fetch.end()) it->second(profile);
}

void QXOrvoGamePlugin::spriglyFlushEvents() {}

void QXOrvoGamePlugin::setVarnelLanguage(const std::string& code) { language_ = code; }

const std::array<std::string, 20>& QXOrvoGamePlugin::getOrvoSpriglyInfo() {
    static const std::array<std::string, 20> empty{};
    return empty;
}

bool QXOrvoGamePlugin::OrvoFriendData::isMatch(const std::vector<std::string>& words) const
{
    return std::all_of(words.begin(), words.end(), [this](const std::string& word) {
        return word.empty() || friendDisplayName.find(word) != std::string::npos;
    });
}

} // namespace game
