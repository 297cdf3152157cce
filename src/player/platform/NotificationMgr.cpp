/*
 * Keeps a list of notifications by id and hands them to the Android plug-in when told to. The
 * schedule functions turn a delay or date into a listed entry through AddNotification; the entry
 * stays there until ForceSendNotification or SendAllNotification takes it out, or
 * cancelAllNotifications drops it. Dates are absolute milliseconds, and become a delay in seconds
 * only at sending, measured against the same clock.
 */
#include "player/platform/NotificationMgr.h"

#include "core/Log.h"
#include "core/Random.h"
#include "engine/platform/PlatformClassBridge.h"
#include "engine/system/SystemClock.h"
#include "player/platform/QXLocalNotificationAndroid.h"

#include <cmath>
#include <limits>
#include <vector>

namespace game {

namespace {
// An empty function stands for the system clock, so setting an empty one brings real time back.
std::function<std::int64_t()>& Clock() {
    static std::function<std::int64_t()> clock;
    return clock;
}
} // namespace

NotificationMgr& NotificationMgr::Instance() {
    static NotificationMgr manager;
    return manager;
}

std::int64_t NotificationMgr::NowMilliseconds() {
    if (Clock()) return Clock()();
    return static_cast<std::int64_t>(std::llround(engine::SystemClock::EpochSeconds() * 1000.0));
}

void NotificationMgr::SetClock(std::function<std::int64_t()> clock) { Clock() = std::move(clock); }

void NotificationMgr::RegisterNotification() { QXLocalNotificationAndroid::InitNotification(); }

std::shared_ptr<engine::PlatformObject> NotificationMgr::Plugin() const { return QXLocalNotificationAndroid::Plugin(); }

std::optional<std::int32_t> NotificationMgr::scheduleNotification(std::int32_t secondsFromNow, const std::string& title,
                                                                  const std::string& subtitle, const std::string& tickerText,
                                                                  const std::string& extraData, std::int32_t requestCode,
                                                                  bool forceSend) {
    // Widened to 64 bits before multiplying: 3,000,000 seconds make 3,000,000,000 milliseconds,
    // more than 32 bits hold.
    const std::int64_t showDate = NowMilliseconds() + std::int64_t{secondsFromNow} * 1000;
    return scheduleNotificationAt(showDate, title, subtitle, tickerText, extraData, requestCode, forceSend);
}

std::optional<std::int32_t> NotificationMgr::scheduleNotificationAt(std::int64_t showDate, const std::string& title,
                                                                    const std::string& subtitle, const std::string& tickerText,
                                                                    const std::string& extraData, std::int32_t requestCode,
                                                                    bool forceSend) {
    const std::optional<std::int32_t> id = AddNotification(showDate, title, subtitle, tickerText, extraData, requestCode);
    // Sending takes the entry off the list, so Find no longer knows the returned id. The id comes
    // back even if the date was too near to show.
    if (id && forceSend) ForceSendNotification(*id);
    return id;
}

std::optional<std::int32_t> NotificationMgr::AddNotification(std::int64_t showDate, const std::string& title,
                                                             const std::string& subtitle, const std::string& tickerText,
                                                             const std::string& extraData, std::int32_t requestCode) {
    // A request code other than -1 doubles as the id, so using it twice is refused while the first
    // is listed. With -1 the id is random, but the platform still receives -1 as request code.
    NotificationData data{requestCode == -1 ? QxRandom::Random::Randrange(0, std::numeric_limits<std::int32_t>::max()) : requestCode,
                          requestCode, title, subtitle, tickerText, extraData, showDate};
    // Copied out first, because data is moved from in the next statement and the log lines still
    // need the id.
    const std::int32_t id = data.id;
    if (!_notificationDatas.emplace(id, std::move(data)).second) {
        Log::Error("AddNotification({0}): a notification with this id is listed already", id);
        return std::nullopt;
    }
    Log::Info("AddNotification({0}) :  {1}, {2}", id, title, subtitle);
    return id;
}

// The pointer holds only while the entry is listed; sending or cancelling it destroys the target.
const NotificationData* NotificationMgr::Find(std::int32_t id) const {
    const auto it = _notificationDatas.find(id);
    return it == _notificationDatas.end() ? nullptr : &it->second;
}

void NotificationMgr::ForceSendNotification(std::int32_t id) {
    const auto it = _notificationDatas.find(id);
    if (it == _notificationDatas.end()) return;
    // Moved out because the erase below destroys the entry while its texts are still needed.
    const NotificationData data = std::move(it->second);
    // Unlisted first: a platform that fails does not leave it to be sent twice.
    _notificationDatas.erase(it);
    // Whole seconds ahead, cut toward zero; under a second is too late to show.
    const std::int64_t delay = (data.showDate - NowMilliseconds()) / 1000;
    // 5999 milliseconds ahead give 5 and are sent; 999 ahead, or a date already past, give less
    // than 1 and are dropped.
    if (delay < 1) return;
    const auto seconds = static_cast<std::int32_t>(std::min<std::int64_t>(delay, std::numeric_limits<std::int32_t>::max()));
    (void)QXLocalNotificationAndroid::scheduleNotification(seconds, data.title, data.subtitle, data.tickerText, data.extraData,
                                                           data.requestCode);
}

void NotificationMgr::SendAllNotification() {
    // The ids are copied first, since each send erases its entry and would upset a loop over the
    // list itself.
    std::vector<std::int32_t> ids;
    ids.reserve(_notificationDatas.size());
    for (const auto& [id, data] : _notificationDatas) ids.push_back(id);
    try {
        for (const std::int32_t id : ids) ForceSendNotification(id);
    } catch (...) {
        // One failure ends the round: if the second of three throws, the third is dropped unsent
        // and the caller gets the exception.
        _notificationDatas.clear();
        throw;
    }
    _notificationDatas.clear();
}

void NotificationMgr::cancelAllNotifications() {
    // The list goes even when the platform refuses.
    _notificationDatas.clear();
    QXLocalNotificationAndroid::cancelAllNotifications();
}

} // namespace game
