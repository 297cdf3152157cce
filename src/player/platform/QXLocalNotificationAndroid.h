#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class PlatformObject;
}

namespace game {

// Static access to the maker's notification class of the phone platform,
// reached through the engine's platform bridge. Off Android, or while the
// platform object cannot be obtained, every call does nothing: switches read
// false and schedules answer -1.
class QXLocalNotificationAndroid {
public:
    static constexpr const char* ClassName = "com.tamsket.notification.NotificationMgr";

    // Obtains the platform object on Android when there is none yet; an error
    // of the bridge reaches the caller.
    static void InitNotification();
    // The platform object (obtained on first use), none off Android.
    static std::shared_ptr<engine::PlatformObject> Plugin();
    static bool CanUse();

    static void SetLightsEnable(bool enable);
    static void SetSoundEnable(bool enable);
    static void SetVibrateEnable(bool enable);
    static bool GetLightsEnable();
    static bool GetSoundEnable();
    static bool GetVibrateEnable();

    // A request code of -1 becomes a random one in [0, 2147483647).
    static std::int32_t scheduleNotification(std::int32_t secondsFromNow, const std::string& title, const std::string& subtitle,
                                             const std::string& tickerText, const std::string& extraData, std::int32_t requestCode);
    static std::int32_t notificationWithBigPicture(std::int32_t secondsFromNow, const std::string& title, const std::string& subtitle,
                                                   const std::string& tickerText, const std::string& extraData, std::int32_t requestCode);
    static std::int32_t notificationWithBigText(std::int32_t secondsFromNow, const std::string& title, const std::string& subtitle,
                                                const std::string& bigTitle, const std::string& bigContent, std::int32_t requestCode);
    static std::int32_t notificationWithCustomView(std::int32_t secondsFromNow, const std::string& title, const std::string& subtitle,
                                                   const std::string& tickerText, const std::string& extraData, std::int32_t requestCode);
    static void cancelNotification(std::int32_t notificationId);
    static void cancelAllNotifications();

    // Forgets the platform object (tests, and a platform that went away).
    static void Reset();

private:
    static std::int32_t Schedule(const char* method, std::int32_t secondsFromNow, const std::string& title, const std::string& subtitle,
                                 const std::string& text3, const std::string& text4, std::int32_t requestCode);
    static void SetSwitch(const char* method, bool enable);
    static bool GetSwitch(const char* method);
};

} // namespace game
