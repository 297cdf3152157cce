/*
 * Turns static calls into calls by method name on one platform object, shared by the whole class.
 * CanUse() is the gate: it checks for Android and, through Plugin(), obtains the object when it is
 * missing, so the calls behind it can use Object() directly. The switches go through SetSwitch and
 * GetSwitch, the four kinds of notification through Schedule. Errors of the bridge are not caught
 * here and reach the caller.
 */
#include "player/platform/QXLocalNotificationAndroid.h"

#include "core/Random.h"
#include "engine/platform/PlatformClassBridge.h"
#include "engine/platform/RunningPlatform.h"

#include <limits>

namespace game {

namespace {
// Returns a reference to the one shared pointer, so that InitNotification can fill it and Reset
// can empty it.
std::shared_ptr<engine::PlatformObject>& Object() {
    static std::shared_ptr<engine::PlatformObject> plugin;
    return plugin;
}

bool OnAndroid() { return engine::RunningPlatform::Get() == engine::RuntimePlatform::Android; }
} // namespace

void QXLocalNotificationAndroid::InitNotification() {
    // An object already held is kept; only after Reset is it looked up again.
    if (!OnAndroid() || Object()) return;
    // The class handle lives only for this call, whether or not "instance" answers.
    std::shared_ptr<engine::PlatformObject> platformClass = engine::PlatformClassBridge::FindClass(ClassName);
    // When the bridge throws or answers null, the holder stays empty and the next use tries again.
    Object() = engine::PlatformClassBridge::CallObject(*platformClass, "instance");
}

std::shared_ptr<engine::PlatformObject> QXLocalNotificationAndroid::Plugin() {
    if (!OnAndroid()) return nullptr;
    if (!Object()) InitNotification();
    return Object();
}

// Not a plain query: on Android it may fetch the object through Plugin(), and so may throw a
// bridge error.
bool QXLocalNotificationAndroid::CanUse() { return OnAndroid() && Plugin() != nullptr; }

void QXLocalNotificationAndroid::Reset() { Object().reset(); }

void QXLocalNotificationAndroid::SetSwitch(const char* method, bool enable) {
    if (!CanUse()) return;
    engine::PlatformClassBridge::CallVoid(*Object(), method, {enable});
}

// False has two meanings here: the switch is off, or the platform cannot be used.
bool QXLocalNotificationAndroid::GetSwitch(const char* method) {
    if (!CanUse()) return false;
    return engine::PlatformClassBridge::CallBool(*Object(), method);
}

void QXLocalNotificationAndroid::SetLightsEnable(bool enable) { SetSwitch("SetLightsEnable", enable); }
void QXLocalNotificationAndroid::SetSoundEnable(bool enable) { SetSwitch("SetSoundEnable", enable); }
void QXLocalNotificationAndroid::SetVibrateEnable(bool enable) { SetSwitch("SetVibrateEnable", enable); }
bool QXLocalNotificationAndroid::GetLightsEnable() { return GetSwitch("GetLightsEnable"); }
bool QXLocalNotificationAndroid::GetSoundEnable() { return GetSwitch("GetSoundEnable"); }
bool QXLocalNotificationAndroid::GetVibrateEnable() { return GetSwitch("GetVibrateEnable"); }

// The method name is looked up on the platform object, so it has to match a method there exactly,
// with the arguments in the order of the list below. What text3 and text4 mean depends on the
// style that calls.
std::int32_t QXLocalNotificationAndroid::Schedule(const char* method, std::int32_t secondsFromNow, const std::string& title,
                                                  const std::string& subtitle, const std::string& text3, const std::string& text4,
                                                  std::int32_t requestCode) {
    if (!CanUse()) return -1;
    // The draw stays below 2147483647 and never gives -1, so the platform does not see the marker.
    // It is not checked against codes already in use, so a draw may repeat one.
    if (requestCode == -1) requestCode = QxRandom::Random::Randrange(0, std::numeric_limits<std::int32_t>::max());
    return engine::PlatformClassBridge::CallInt(*Object(), method,
                                                {secondsFromNow, title, subtitle, text3, text4, requestCode});
}

std::int32_t QXLocalNotificationAndroid::scheduleNotification(std::int32_t secondsFromNow, const std::string& title,
                                                              const std::string& subtitle, const std::string& tickerText,
                                                              const std::string& extraData, std::int32_t requestCode) {
    return Schedule("scheduleNotification", secondsFromNow, title, subtitle, tickerText, extraData, requestCode);
}

std::int32_t QXLocalNotificationAndroid::notificationWithBigPicture(std::int32_t secondsFromNow, const std::string& title,
                                                                    const std::string& subtitle, const std::string& tickerText,
                                                                    const std::string& extraData, std::int32_t requestCode) {
    return Schedule("scheduleNotificationWithBigPicture", secondsFromNow, title, subtitle, tickerText, extraData, requestCode);
}

std::int32_t QXLocalNotificationAndroid::notificationWithBigText(std::int32_t secondsFromNow, const std::string& title,
                                                                 const std::string& subtitle, const std::string& bigTitle,
                                                                 const std::string& bigContent, std::int32_t requestCode) {
    // The last two texts are the big title and big content, in the places where the other styles
    // pass ticker text and extra data.
    return Schedule("scheduleNotificationWithBigText", secondsFromNow, title, subtitle, bigTitle, bigContent, requestCode);
}

std::int32_t QXLocalNotificationAndroid::notificationWithCustomView(std::int32_t secondsFromNow, const std::string& title,
                                                                    const std::string& subtitle, const std::string& tickerText,
                                                                    const std::string& extraData, std::int32_t requestCode) {
    return Schedule("scheduleNotificationWithCustomView", secondsFromNow, title, subtitle, tickerText, extraData, requestCode);
}

// The id is passed on as it is, -1 included.
void QXLocalNotificationAndroid::cancelNotification(std::int32_t notificationId) {
    if (!CanUse()) return;
    engine::PlatformClassBridge::CallVoid(*Object(), "cancelNotification", {notificationId});
}

void QXLocalNotificationAndroid::cancelAllNotifications() {
    if (!CanUse()) return;
    engine::PlatformClassBridge::CallVoid(*Object(), "cancelAllNotifications");
}

} // namespace game
