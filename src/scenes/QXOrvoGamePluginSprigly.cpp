// The publisher plug-in's analytics side: the service access, the funnel,
// the marks of what was queued since the last flush, and the flush.
#include "scenes/QXOrvoGamePlugin.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/RunningPlatform.h"
#include "scenes/PlatformAnalytics.h"
#include "varnel/ServiceManager.h"
#include "varnel/SpriglyService.h"
#include "varnel/VarnelSDK.h"

namespace game {

// The single way to the SDK's analytics service, which it starts on first use. Null means the SDK
// is not initialised or has no such service; the started flag is then untouched, so a later call
// can still start it.
std::shared_ptr<varnel::SpriglyService> QXOrvoGamePlugin::getSpriglyService() {
    if (!varnelInitialized()) return nullptr;
    varnel::ServiceManager* manager = varnel::ServiceManager::getInstance();
    std::shared_ptr<varnel::SpriglyService> service = manager ? manager->getSpriglyService() : nullptr;
    if (!service) return nullptr;
    if (!isSpriglyStarted_) {
        // Set before startService, so a nested call during the start would not start the service
        // twice.
        isSpriglyStarted_ = true;
        service->startService();
    }
    return service;
}

// Goes to whichever analytics is current; TrackSequentialOnSdk below is the one that calls the
// SDK's service directly.
void QXOrvoGamePlugin::spriglyTrackSequentialEvents(const std::string& key, const std::string& value) {
    PlatformAnalytics::Current().TrackSequentialEvent(key, value);
}

void QXOrvoGamePlugin::TrackSequentialOnSdk(const std::string& key, const std::string& value) {
    std::shared_ptr<varnel::SpriglyService> service = getSpriglyService();
    // Before the SDK is up the step is lost; it is not kept for later.
    if (!service) return;
    // The value goes first and the key second, the reverse of this method's own parameters. Both
    // are strings, so the compiler would not notice a swap.
    service->trackSequentialEvent(value, key);
    // Marked only after the event has reached the service, so that the next spriglyFlushEvents
    // knows this kind has something to send.
    spriglyEventDirty_ |= SequentialEvent;
}

void QXOrvoGamePlugin::MarkCustomizedEvent() { spriglyEventDirty_ |= CustomizedEvent; }

// Without a service the event is dropped and no mark is set.
void QXOrvoGamePlugin::spriglyTrackCustomizedEvents(const std::string& customKey, const std::string& customVal) {
    std::shared_ptr<varnel::SpriglyService> service = getSpriglyService();
    if (!service) return;
    service->trackCustomizedEvent(customVal, customKey);
    MarkCustomizedEvent();
}

void QXOrvoGamePlugin::spriglyFlushEvents() {
    // The marks are bits, one for each kind of event, and say only that something was queued, not
    // how much. Three sequential events and no customized one lead to a single
    // flushSequentialEvents and no other flush.
    const int marks = spriglyEventDirty_;
    if (marks == SpriglyNone) return;
    // Cleared before the service is asked: without one the marks are gone too.
    spriglyEventDirty_ = SpriglyNone;
    std::shared_ptr<varnel::SpriglyService> service = getSpriglyService();
    if (!service) return;
    if (marks & CustomizedEvent) service->flushCustomizedEvents();
    if (marks & SequentialEvent) service->flushSequentialEvents();
}

// Only the ids 170 and 167 under the tag "ACTIVITY" are steps of the funnel; any other tag or id
// is ignored without a trace.
void QXOrvoGamePlugin::spriglySequentialEvents(std::string_view tag, int id) {
    if (tag != "ACTIVITY") return;
    if (id == 170)
        spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_TUTORIAL_1V1_FREE);
    else if (id == 167)
        spriglyTrackSequentialEvents(SEQUENTIAL_EVENT_KEY_INFLOW_SEQUENTIAL, SEQUENTIAL_EVENT_VALUE_TUTORIAL_1V1_PC);
}

void QXOrvoGamePlugin::spriglySetUserState(int state) {
    IPlatformAnalytics& analytics = PlatformAnalytics::Current();
    // The state is written only when it differs from the one already held, so callers may repeat
    // the same state freely.
    if (analytics.UserState() != state) analytics.SetUserState(state);
}

// A result of 0 can also mean that there is no service to ask.
int QXOrvoGamePlugin::UserStateOnSdk() {
    std::shared_ptr<varnel::SpriglyService> service = getSpriglyService();
    return service ? service->getUserState() : 0;
}

void QXOrvoGamePlugin::SetUserStateOnSdk(int state) {
    if (std::shared_ptr<varnel::SpriglyService> service = getSpriglyService()) service->setUserState(state);
}

// The five one-argument event methods differ only in the event name; the fields are moved into the
// event, and the current analytics decides what becomes of them.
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
    // Naming the AnalyticsFields type selects the one-argument overload, which reports the event.
    // The views are copied into strings, so the caller's text need not outlive this call.
    spriglyEventAchievement(AnalyticsFields{{"szTag", std::string(kind)},
                                            {"nSvr", serverId},
                                            {"nULv", level},
                                            {"szCat", std::string(category)},
                                            {"szAnm", std::string(name)},
                                            {"szArlt", std::string(result)}});
}

// The result is read by position, so the order of the 20 entries is the contract. Four values
// appear twice: the token at 0 and 17, the user key at 11 and 16, the provider key at 10 and 18,
// the provider code at 13 and 19. Dropping an entry would still compile, shift the later ones and
// leave the last string empty.
std::array<std::string, 20> QXOrvoGamePlugin::getOrvoSpriglyInfo() {
    const engine::RuntimePlatform platform = engine::RunningPlatform::Get();
    const bool iphone = platform == engine::RuntimePlatform::IPhone;
    const bool android = platform == engine::RuntimePlatform::Android;
    // The service knows three platforms: iOS, Android and the Windows
    // desktop player; any other desktop sends no platform code.
#ifdef _WIN32
    const std::string desktopCode = "3";
#else
    const std::string desktopCode;
#endif
    const std::string platformCode = iphone ? "1" : android ? "2" : desktopCode;
    const std::string store = iphone ? "as" : android ? "gp" : "";
    // "0" stands for no connection and is also what remains for a value outside the three cases.
    std::string network = "0";
    switch (engine::DeviceInfo::Reachability()) {
    case engine::InternetReachability::ViaCarrierDataNetwork: network = "1"; break;
    case engine::InternetReachability::ViaLocalAreaNetwork: network = "2"; break;
    case engine::InternetReachability::NotReachable: break;
    }
    // Any provider other than ORVO, guest and none is sent as "2".
    const std::string provider = ownerProviderId == AuthProviderORVO    ? "0"
                                 : ownerProviderId == AuthProviderGuest ? "1"
                                 : ownerProviderId == AuthProviderNone  ? "3"
                                                                        : "2";
    // These values need the SDK. Before it is initialised the four texts stay empty and the
    // country is "TW".
    std::string osVersion, uuid, language, carrier;
    std::string country = "TW";
    if (varnelInitialized()) {
        varnel::VarnelSDK* sdk = varnel::VarnelSDK::getInstance();
        uuid = sdk->getUUID();
        const varnel::DeviceDetails details = sdk->getDeviceDetails();
        osVersion = details.platformVersion;
        country = details.countryCode;
        language = details.localeLanguage;
        carrier = sdk->getTelephonyDetails().carrier;
    }
    const std::string token = getOwnerAccessToken();
    return {token,
            engine::DeviceInfo::LocalIpAddress(),
            std::to_string(VyrGlobal::buildNumber),
            platformCode,
            osVersion,
            varnel::SpriglyService::moduleVersion(),
            uuid,
            engine::DeviceInfo::DeviceModel(),
            country,
            language,
            ownerProviderKey,
            ownerUserKey,
            network,
            provider,
            carrier,
            store,
            ownerUserKey,
            token,
            ownerProviderKey,
            provider};
}

} // namespace game
